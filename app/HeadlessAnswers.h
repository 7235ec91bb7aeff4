#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "core/boot/Init.h"
#include "services/update/Updater.h"

namespace app {

// Answers the boot's questions for a client that nobody watches: it accepts a content
// update and, when the update failed, the application itself is outdated or the game
// could not start, records exit code 1 and quits (the next start retries).
class HeadlessAnswers : public engine::Behaviour {
public:
    engine::Ref<game::Updater> updater;
    engine::Ref<game::Init> init;

    void Update() override;
};

// 0 unless something ended the run as a failure.
int ExitCode();
void SetExitCode(int code);

}  // namespace app
