// Method patches of the event center: its untyped operations carry the hook,
// its typed ones do not.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventsMethodNumbers.h"
#include "core/events/GameEventCenter.h"
#include "tests/support/PatchCases.h"

namespace game {
namespace {

struct Counter {
    int calls = 0;
    void OnNone() { ++calls; }
    void OnInt(int) { ++calls; }
};

class EventPatchTest : public ::testing::Test {
protected:
    void SetUp() override { center.Clear(); }
    void TearDown() override {
        // Patches go first: with one on GameEventCenter.Clear still installed, the next line would
        // run the patch and leave the handlers registered.
        hotfix::PatchRegistry::Instance().Clear();
        center.Clear();
    }

    GameEventCenter& center = GameEventCenter::Instance();
    Counter counter;
};

TEST_F(EventPatchTest, PatchesReplaceTheUntypedOperations) {
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    ::testsupport::RunPatchCases({
        {"GameEventCenter.Post", number(methods::GameEventCenter::Post), "function(self, id) end",
         [this] {
             // The cases share center and counter and depend on their order: this registration is
             // still there for the next case.
             center.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&counter, &Counter::OnNone));
             center.Post(GameEventID::RoundStart);
             return counter.calls == 0;
         }},
        {"GameEventCenter.Clear", number(methods::GameEventCenter::Clear), "function(self) end",
         [this] {
             // The patched Clear does nothing, so the handler from the first case survives and the
             // Post after it raises calls from 0 to 1.
             center.Clear();
             center.Post(GameEventID::RoundStart);
             return counter.calls == 1;
         }},
        {"ActionDelegate.Invoke", number(methods::ActionDelegate::Invoke), "function(self) end",
         [this] {
             ActionDelegate handlers;
             handlers + ENGINE_DELEGATE(&counter, &Counter::OnNone);
             handlers.Invoke();
             // Still 1 from the case before; an Invoke that ran its own body would have made it 2.
             return counter.calls == 1;
         }},
    });
}

TEST_F(EventPatchTest, TypedOperationsCarryNoHook) {
    // A script table with an empty function under the number of Post.
    const std::string chunk = "return { [" +
                              std::to_string(::testsupport::MethodNumber(methods::GameEventCenter::Post)) +
                              "] = function() end }";
    hotfix::PatchRuntime runtime{hotfix::PatchRegistry::Instance()};
    // The patch has to be installed, or the typed post below would run its body for want of any
    // patch and the test would prove nothing.
    ASSERT_EQ(runtime.Load({reinterpret_cast<const std::uint8_t*>(chunk.data()), chunk.size()}, true).installed, 1);
    center.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&counter, &Counter::OnInt));
    center.Post(GameEventID::RoundStart, 5);
    EXPECT_EQ(counter.calls, 1) << "the typed post ran its body";
}

}  // namespace
}  // namespace game
