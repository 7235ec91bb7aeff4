// Method patches of the galaxy world receive their objects and replace the bodies.

#include <gtest/gtest.h>

#include "galaxy/world/GalaxyCameraCtrl.h"
#include "galaxy/world/GalaxyCommandsMethodNumbers.h"
#include "galaxy/world/GalaxyGuidedTaskMethodNumbers.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxySelectFactionsCameraCtrl.h"
#include "galaxy/world/GalaxyTaskMethodNumbers.h"
#include "galaxy/world/GalaxyWorldMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "tests/core/EngineFixture.h"
#include "tests/support/PatchCases.h"

namespace game::testing {
namespace {

// Clears the patch registry after each test. The registry is one shared instance, so a patch left
// in it would go on replacing bodies in the tests that follow.
class GalaxyPatchTest : public EngineTest {
protected:
    void TearDown() override {
        hotfix::PatchRegistry::Instance().Clear();
        EngineTest::TearDown();
    }
};

TEST_F(GalaxyPatchTest, PatchesReplaceTheGalaxyCamerasOperations) {
    namespace m = methods;
    // Generic because the method numbers belong to a different enum for each patched class.
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    ::testsupport::RunPatchCases({
        {"GalaxyCameraCtrl.GetFollowVirtualCameraCurSize", number(m::GalaxyCameraCtrl::GetFollowVirtualCameraCurSize),
         "function(self) return 42 end",
         [] {
             // The camera gets no set-up at all, so a size of 42 has to come from the patch and
             // not from the method's own body.
             GalaxyCameraCtrl camera;
             return camera.GetFollowVirtualCameraCurSize() == 42.0f;
         }},
        {"GalaxySelectFactionsCameraCtrl.GetFollowVirtualCameraCurSize",
         number(m::GalaxySelectFactionsCameraCtrl::GetFollowVirtualCameraCurSize), "function(self) return 42 end",
         [] {
             GalaxySelectFactionsCameraCtrl camera;
             return camera.GetFollowVirtualCameraCurSize() == 42.0f;
         }},
        {"GalaxyManager.StartEnterGalaxy", number(m::GalaxyManager::StartEnterGalaxy),
         "function(self, campGalaxyId) return self.curGalaxyId == 0 and campGalaxyId == 7 end",
         [] {
             // Two calls show that the argument reaches the patch: with curGalaxyId at 0, 7 gives
             // true and 8 gives false. A patch that lost its argument would fail the first half.
             return GalaxyManager::Instance().StartEnterGalaxy(7) && !GalaxyManager::Instance().StartEnterGalaxy(8);
         }},
        {"GalaxyManager.DoTask", number(m::GalaxyManagerTaskCommands::DoTask),
         "function(self, taskType, tarObjectId, tarGalaxyId) return taskType == 9 and tarObjectId == 12 end",
         [] { return GalaxyManager::Instance().DoTask(static_cast<GalaxyTaskType>(9), 12, 0); }},
    });
}

// Outside the galaxy the manager's frame passes over the parts with nothing to do, but a
// patch of any part's Update is still reached at every frame step.
TEST_F(GalaxyPatchTest, OutsideTheGalaxyEachPartsPatchedUpdateIsReachedAtEveryFrameStep) {
    namespace m = methods;
    lua::State lua;
    // The closure looks up the global calls when it runs, not when it is made, so assigning a
    // fresh table to calls restarts the count. The name is the key under which a part's calls add
    // up.
    lua.DoString("calls = {} function count(name) return function(self) calls[name] = (calls[name] or 0) + 1 end end",
                 "chunk");
    const std::pair<const char*, int32_t> parts[] = {
        {"task", static_cast<int32_t>(m::GalaxyTask::Update)},
        {"run", static_cast<int32_t>(m::GalaxyRunMgr::Update)},
        {"buffs", static_cast<int32_t>(m::GalaxyBuffComp::Update)},
        {"follow", static_cast<int32_t>(m::GalaxyFollow::Update)},
    };
    GalaxyManager& manager = GalaxyManager::Instance();
    // Having no room is what puts the manager outside the galaxy here. With a room the counts
    // below would prove nothing about the frames that pass over idle parts.
    ASSERT_EQ(manager.Room(), nullptr);
    for (const auto& [patched, number] : parts) {
        hotfix::PatchRegistry& patches = hotfix::PatchRegistry::Instance();
        // Removes the previous round's patch, so that one part at a time is patched and the count
        // belongs to it alone.
        patches.Clear();
        lua.DoString(std::string("calls = {} patch = count('") + patched + "')", "chunk");
        patches.Install(number, lua.GetGlobal<lua::Function>("patch"));
        for (int frame = 0; frame < 3; ++frame) manager.Update();
        // A patch that was not reached leaves no entry, and "or 0" turns that nil into a number,
        // so the failure reads as 0 against 3.
        lua.DoString(std::string("n = calls['") + patched + "'] or 0", "chunk");
        EXPECT_EQ(lua.GetGlobal<int32_t>("n"), 3) << patched;
    }
}

}  // namespace
}  // namespace game::testing
