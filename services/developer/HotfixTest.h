#pragma once

#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace game {

// The method-patch test scene's buttons: each logs its line, then runs one small case
// of what a patch has to be able to replace: an override, a routine the engine
// resumes each frame, an asynchronous method, a delegate and an asynchronous delegate.
class HotfixTest : public engine::Behaviour {
public:
    void OnClickInheritance();
    void OnClickCoroutine();
    void OnClickAsync();
    void OnClickDelegate();
    void OnClickAsyncDelegate();

    // The body of the cached delegate.
    static void DelegateTestFunc();

private:
    static tasks::Task<> WaitThreeSeconds();
    static tasks::Task<> AwaitCompleted();
};

}  // namespace game
