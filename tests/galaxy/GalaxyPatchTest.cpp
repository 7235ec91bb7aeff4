// Method patches of the galaxy world receive their objects and replace the bodies.

#include <gtest/gtest.h>

#include "galaxy/world/GalaxyCameraCtrl.h"
#include "galaxy/world/GalaxyGuidedTaskMethodNumbers.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxySelectFactionsCameraCtrl.h"
#include "galaxy/world/GalaxyWorldMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"
#include "tests/core/EngineFixture.h"
#include "tests/support/PatchCases.h"

namespace game::testing {
namespace {

class GalaxyPatchTest : public EngineTest {
protected:
    void TearDown() override {
        hotfix::PatchRegistry::Instance().Clear();
        EngineTest::TearDown();
    }
};

TEST_F(GalaxyPatchTest, PatchesReplaceTheGalaxyCamerasOperations) {
    namespace m = methods;
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    ::testsupport::RunPatchCases({
        {"GalaxyCameraCtrl.GetFollowVirtualCameraCurSize", number(m::GalaxyCameraCtrl::GetFollowVirtualCameraCurSize),
         "function(self) return 42 end",
         [] {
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
         [] { return GalaxyManager::Instance().StartEnterGalaxy(7) && !GalaxyManager::Instance().StartEnterGalaxy(8); }},
        {"GalaxyManager.DoTask", number(m::GalaxyManagerTaskCommands::DoTask),
         "function(self, taskType, tarObjectId, tarGalaxyId) return taskType == 9 and tarObjectId == 12 end",
         [] { return GalaxyManager::Instance().DoTask(static_cast<GalaxyTaskType>(9), 12, 0); }},
    });
}

}  // namespace
}  // namespace game::testing
