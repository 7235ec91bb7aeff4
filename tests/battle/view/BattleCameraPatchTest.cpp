// Method patches of the scene cameras receive their objects and replace the bodies; the
// tap centre of a galaxy-side scene finds the camera of that scene.

#include <gtest/gtest.h>

#include "battle/view/BattleCameraCtrl.h"
#include "battle/view/BattleCameraMethodNumbers.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/BattleSceneMethodNumbers.h"
#include "battle/view/CameraImpulseEvent.h"
#include "battle/view/TouchUtils.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/hotfix/PatchRegistry.h"
#include "tests/battle/view/CameraSceneFixture.h"
#include "tests/support/PatchCases.h"

namespace game::testing {
namespace {

class BattleCameraPatchTest : public CameraSceneTest {
protected:
    void TearDown() override {
        hotfix::PatchRegistry::Instance().Clear();
        CameraSceneTest::TearDown();
    }
};

TEST_F(BattleCameraPatchTest, PatchesReplaceTheCamerasOperations) {
    namespace m = methods;
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    ::testsupport::RunPatchCases({
        {"BattleCameraCtrl.GetFollowVirtualCameraCurSize", number(m::BattleCameraCtrl::GetFollowVirtualCameraCurSize),
         "function(self) return 42 end",
         [] {
             BattleCameraCtrl camera;
             return camera.GetFollowVirtualCameraCurSize() == 42.0f;
         }},
        {"CameraFreeCtrl.FollowCameraSizeChanged", number(m::CameraFreeCtrl::FollowCameraSizeChanged),
         "function(self, size) end",
         [] {
             CameraFreeCtrl free;
             free.FollowCameraSizeChanged(65.0f);
             return free.moveSpeed() == 1.0f;
         }},
        {"CameraImpulseEvent.Update", number(m::CameraImpulseEvent::Update), "function(self, dt) return true end",
         [] {
             CameraImpulseEvent shake;
             return shake.Update(120);
         }},
        {"TouchUtils.PointOverGui", number(m::TouchUtils::PointOverGui), "function(at) return true end",
         [] {
             return TouchUtils::PointOverGui({1, 1});
         }},
    });
}

// Outside a battle the taps of a galaxy-side scene are turned into world points with the
// camera of that scene: the tap reaches the collider under it.
TEST_F(BattleCameraPatchTest, TheTapCentreOfAGalaxySceneUsesThatScenesCamera) {
    BattleFieldRender render;
    galaxy.render = &render;
    tasks::Task<> loaded = render.Init(EBattleType::PVE, LEVEL, 0, tasks::CancellationToken::None());
    ASSERT_TRUE(loaded.IsCompleted());
    loaded.Result();
    ASSERT_NE(render.GetEntityClickEventCenter(), nullptr);
    const std::string chunk = "return { [" +
                              std::to_string(::testsupport::MethodNumber(methods::EntityClickEventCenter::HitHandler)) +
                              "] = function(self, collider) error('hit') end }";
    hotfix::PatchRuntime runtime{hotfix::PatchRegistry::Instance()};
    ASSERT_EQ(runtime.Load({reinterpret_cast<const std::uint8_t*>(chunk.data()), chunk.size()}, true).installed, 1);
    engine::PointerInput::Down(0, {200, 150});
    Frame();
    EntityClickEventCenter& taps = *render.GetEntityClickEventCenter();
    taps.Update(16);  // nothing under the finger yet

    // What lies under the finger as the scene camera sees it now.
    const engine::Vector3 world = sceneCamera->ScreenToWorldPoint({200, 150, 0});
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    target->transform()->SetPosition({world.x, world.y, 0.0f});
    EXPECT_ANY_THROW(taps.Update(16));
    render.DisposeBattle();
}

}  // namespace
}  // namespace game::testing
