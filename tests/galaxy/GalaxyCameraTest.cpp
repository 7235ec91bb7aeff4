// The galaxy-side scene cameras: the universe, galaxy and stellar-warfare camera on the
// view root of a scene, with free input on the universe map only, the sizes on a
// perspective camera and the view buff; the faction-choice camera and its glides.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/units/ShipJoystick.h"
#include "battle/view/BattleFieldRender.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVGalaxyFactionsConfig.h"
#include "core/util/Exceptions.h"
#include "galaxy/world/GalaxyCameraCtrl.h"
#include "galaxy/world/GalaxySelectFactionsCameraCtrl.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/PointerInput.h"
#include "tests/battle/view/CameraSceneFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Builds the camera scene with a loaded battle render for each test. Setup goes from the base
// scene to the parameter table to the render, and teardown disposes the render before the base
// scene goes away.
class GalaxyCameraTest : public CameraSceneTest {
protected:
    void SetUp() override {
        CameraSceneTest::SetUp();
        // The table is loaded ahead of the render and the cameras that are initialised later. Its
        // value of 40 matches the field of view expected in the faction camera test.
        Load<CSV::CSVGlobalParam>(
            "{ Row{ ID = 1, Type = 3, Key = 'BattleSpeedScale', Value = '0;1;2;4' },"
            "  Row{ ID = 2, Type = 1, Key = 'GalaxyCameraViewHeight', Value = '40' } }");
        tasks::Task<> loaded = render.Init(EBattleType::PVE, LEVEL, 0, tasks::CancellationToken::None());
        // Nothing here waits for the task, so it must have finished by the time Init returns. The
        // result is fetched only after that is asserted.
        ASSERT_TRUE(loaded.IsCompleted());
        loaded.Result();
        ASSERT_NE(render.GetSceneCtrl(), nullptr);
    }
    void TearDown() override {
        render.DisposeBattle();
        CameraSceneTest::TearDown();
    }

    // One frame of the scene manager: the frame, then the camera's late update.
    void Late(GalaxyCameraCtrl& camera, float wheel = 0.0f) {
        // The wheel is moved before the frame so that the camera's late update finds it as that
        // frame's input. A wheel of 0 means no input is sent.
        if (wheel != 0.0f) engine::Input::MoveAxis("Mouse ScrollWheel", wheel);
        Frame();
        camera.LateUpdate(125);
    }

    // Each camera is initialised with this one render, which is why a test that makes several
    // cameras disposes one before creating the next.
    BattleFieldRender render;
};

TEST_F(GalaxyCameraTest, TheUniverseCameraIsAPerspectiveStandInForTheOrthographicSizesAndStartsFree) {
    GalaxyCameraCtrl camera;
    camera.Init(render, false);
    EXPECT_EQ(camera.BattleCameraState(), EBattleCameraState::Free);
    EXPECT_FALSE(sceneCamera->orthographic());
    EXPECT_FALSE(Virtual("followVirtualCamera")->Lens().orthographic);
    EXPECT_FALSE(Active("defaultVirtualCamera"));
    EXPECT_FALSE(Active("followVirtualCamera"));
    EXPECT_TRUE(Listening());
    EXPECT_EQ(Eye(), Vector3(0, 2, -1000));
    EXPECT_FLOAT_EQ(sceneCamera->nearClipPlane(), 0.001f);

    // The list is kept by reference, so sizes announced after this point appear in it.
    std::vector<float>& sizes = HearSizes();
    camera.ChangeFollowCameraSize(10.0f);
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 10.0f);
    EXPECT_FLOAT_EQ(Eye().z, -1000.0f);
    // The angle is the one under which a half height of 10 is seen from a distance of 1000: 2 *
    // atan(10 / 1000), about 1.146 degrees. The size changes the angle while the camera stays at
    // its depth.
    EXPECT_NEAR(sceneCamera->fieldOfView(), 2.0 * std::atan(0.01) * 180.0 / 3.14159265358979, 1e-4);
    EXPECT_EQ(sizes, std::vector<float>{10.0f});

    camera.Dispose();
    EXPECT_TRUE(sceneCamera->orthographic());
    EXPECT_EQ(camera.GetBattleCamera(), nullptr);
    camera.CameraAniMove(3.0f, 4.0f);  // no camera: nothing
}

// The wheel value used here would switch to free input on the universe map, so an unchanged state
// and size show that the scene type alone holds the late update back. Several frames are run so
// that a delay after a switch cannot explain it.
TEST_F(GalaxyCameraTest, OutsideTheUniverseMapTheLateUpdateDoesNothing) {
    for (const EGalaxySceneType scene : {EGalaxySceneType::Galaxy, EGalaxySceneType::StellarWarfare}) {
        galaxy.sceneType = scene;
        GalaxyCameraCtrl camera;
        camera.Init(render, true);
        camera.SwitchCameraState(EBattleCameraState::FollowTarget);
        const float size = sceneCamera->orthographicSize();
        for (int32_t frame = 0; frame < 4; ++frame) Late(camera, 2.0f);
        EXPECT_EQ(camera.BattleCameraState(), EBattleCameraState::FollowTarget);
        EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), size);
        camera.Dispose();
    }
}

// The sequence depends on its frame order: one frame after a switch is skipped, then input acts.
// Inserting or dropping a Late call moves the skipped frame and changes the sizes expected further
// down.
TEST_F(GalaxyCameraTest, OnTheUniverseMapTheFreeControllerRunsTwiceInTheSwitchingFrameAndNotInTheNext) {
    galaxy.sceneType = EGalaxySceneType::Universe;
    GalaxyCameraCtrl camera;
    camera.Init(render, false);
    camera.SwitchCameraState(EBattleCameraState::Default);
    Late(camera, 2.0f);  // the frame after a switch
    EXPECT_EQ(camera.BattleCameraState(), EBattleCameraState::Default);
    Late(camera, -2.0f);  // a negative wheel alone does not act
    EXPECT_EQ(camera.BattleCameraState(), EBattleCameraState::Default);
    engine::PointerInput::Down(0, {100, 100});
    engine::PointerInput::Down(1, {200, 100});
    Late(camera);  // nor do two fingers
    EXPECT_EQ(camera.BattleCameraState(), EBattleCameraState::Default);
    engine::PointerInput::Up(0, {100, 100});
    engine::PointerInput::Up(1, {200, 100});
    // With the fingers lifted the size is still the initial 8, so none of the earlier inputs
    // changed it. The subtraction that follows starts from this value.
    Late(camera);
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 8.0f);

    Late(camera, 2.0f);
    EXPECT_EQ(camera.BattleCameraState(), EBattleCameraState::Free);
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 4.0f);  // 8 - 2, twice
    // This is the frame after the switch to Free, so its wheel step is lost and the size stays at
    // 4. The next frame runs the controller once, giving 4 - 2 = 2.
    Late(camera, 2.0f);
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 4.0f);
    Late(camera, 2.0f);
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 2.0f);
    camera.Dispose();
}

TEST_F(GalaxyCameraTest, TheFollowDragIsAllowedOnlyInFollowTargetAndNotWhileTheJoystickIsHeld) {
    GalaxyCameraCtrl camera;
    camera.Init(render, true);
    camera.SetIsCanDragFollowCamera(false);
    EXPECT_FALSE(camera.IsCanDragFollowCamera);
    camera.SwitchCameraState(EBattleCameraState::FollowTarget);
    EXPECT_TRUE(camera.IsCanDragFollowCamera);
    EXPECT_TRUE(Active("followVirtualCamera"));
    EXPECT_FALSE(Listening());

    engine::PointerInput::Down(0, {500, 500});
    // The finger stays down throughout, so the joystick is the only difference between the two
    // updates. It is a static switch and has to be turned off again, as it does not belong to this
    // camera.
    ShipJoystick::SetIsOn(true);
    Frame();
    camera.Update(125);
    EXPECT_FALSE(Active("dragMoveCamera"));
    ShipJoystick::SetIsOn(false);
    camera.Update(125);
    EXPECT_TRUE(Active("dragMoveCamera"));
    camera.SetIsCanDragFollowCamera(false);
    // The camera is already in this state, so the call shows that entering it again still resets
    // the drag instead of being ignored.
    camera.SwitchCameraState(EBattleCameraState::FollowTarget);  // the drag camera goes, dragging is allowed again
    EXPECT_FALSE(Active("dragMoveCamera"));
    EXPECT_TRUE(camera.IsCanDragFollowCamera);
    camera.Dispose();
}

TEST_F(GalaxyCameraTest, TheViewBuffWidensTheFollowViewAndItsRemovalRestoresTheDefaultRow) {
    GalaxyCameraCtrl camera;
    camera.Init(render, true);
    std::vector<float>& sizes = HearSizes();
    // Adding the buff changes the follow view's own size to 12 and announces it, while the scene
    // camera still reads 8.
    camera.BuffChangeDefaultCameraSetting(true);
    EXPECT_FLOAT_EQ(camera.GetFollowVirtualCameraCurSize(), 12.0f);
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 8.0f);
    EXPECT_EQ(sizes, std::vector<float>{12.0f});

    // Size and position are both moved off their defaults first. Removing the buff must then
    // restore 8 and (0, 2, 0), not the 5 and (7, 7, 0) set just before.
    camera.ChangeFollowCameraSize(5.0f);
    sceneCamera->transform()->SetPosition({7, 7, 0});
    camera.BuffChangeDefaultCameraSetting(false);
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 8.0f);
    EXPECT_EQ(Eye(), Vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(camera.GetFollowVirtualCameraCurSize(), 8.0f);
    camera.Dispose();
}

TEST_F(GalaxyCameraTest, ALocateGlidesTheCameraToThePointAtItsDepthInOneSecond) {
    GalaxyCameraCtrl camera;
    camera.Init(render, false);
    camera.CameraAniMove(3.0f, 4.0f);
    // Two frames of 0.25 reach the middle of the one-second glide, where x is half of 3. Three
    // more pass the end, and the camera must stop exactly on the target.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(Eye().x, 1.5f);  // half-way on the symmetric exponential curve
    Frames(3, 0.25f);
    EXPECT_EQ(Eye(), Vector3(3, 4, -1000));
    camera.Dispose();
}

class FactionCameraTest : public GalaxyCameraTest {
protected:
    void SetUp() override {
        GalaxyCameraTest::SetUp();
        // The third row has only two numbers on purpose, to exercise the lookup of an incomplete
        // position. The table is loaded before any camera is initialised, since the camera takes
        // its starting place from the first camp.
        Load<CSV::CSVGalaxyFactionsConfig>(
            "{ [1] = Row{ Id = 1, Reward = '', CampPosition = {1, 2, -50} },"
            "  [2] = Row{ Id = 2, Reward = '', CampPosition = {11, 2, -50} },"
            "  [3] = Row{ Id = 3, Reward = '', CampPosition = {1, 2} } }");
    }
};

TEST_F(FactionCameraTest, TheCameraStandsOverTheFirstCampAndGlidesToAnotherFromWhereItIs) {
    GalaxySelectFactionsCameraCtrl camera;
    camera.Init(render, false);
    EXPECT_FALSE(sceneCamera->orthographic());
    EXPECT_FLOAT_EQ(sceneCamera->nearClipPlane(), 0.001f);
    EXPECT_FLOAT_EQ(sceneCamera->fieldOfView(), 40.0f);
    EXPECT_EQ(Eye(), Vector3(1, 2, -50));
    EXPECT_FALSE(Active("defaultVirtualCamera"));
    EXPECT_TRUE(Listening());

    camera.ChangeFaction(2);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(Eye().x, 6.0f);
    // The new glide takes a full second of its own from x 6, so after half of it the camera is at
    // (6 + 1) / 2 = 3.5.
    camera.ChangeFaction(1);  // abandons the move: from x 6 back to 1
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(Eye().x, 3.5f);
    Frames(3, 0.25f);
    EXPECT_EQ(Eye(), Vector3(1, 2, -50));

    // Fewer than three numbers, or no row: logged, the missing numbers read as 0.
    EXPECT_EQ(camera.GetCameraPosition(3), Vector3(1, 2, 0));
    EXPECT_EQ(camera.GetCameraPosition(99), Vector3(0, 0, 0));
    // One error comes from the short row and one from the absent row 99; neither lookup throws.
    EXPECT_EQ(log->Errors().size(), 2u);
    log->Reset();
    // This camera has no follow view, and these three calls throw instead of quietly doing
    // nothing.
    EXPECT_THROW(camera.GetFollowVirtualCameraCurSize(), NotImplementedException);
    EXPECT_THROW(camera.ChangeFollowCameraSize(3.0f), NotImplementedException);
    EXPECT_THROW(camera.SetIsCanDragFollowCamera(true), NotImplementedException);

    camera.SwitchCameraState(EBattleCameraState::Default);
    EXPECT_TRUE(Active("defaultVirtualCamera"));
    camera.Dispose();
    EXPECT_TRUE(sceneCamera->orthographic());
}

}  // namespace
}  // namespace game::testing
