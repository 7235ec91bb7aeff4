// The battle camera's moves besides following: shakes, free input on the universe map
// only, the size interface, the joystick and the scripted camera moves.

#include <cstdint>
#include <initializer_list>

#include <gtest/gtest.h>

#include "battle/units/ShipJoystick.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/CameraImpulseEvent.h"
#include "platform/engine/ui/PointerInput.h"
#include "tests/battle/view/BattleCameraFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// The first impulse is due at 100 ms. Three updates of 120 ms reach 360 and both impulses are out,
// one for each Shockrange value; the fourth update returns the event. The trigger in between adds
// no impulse.
TEST_F(BattleCameraTest, AShakeGoesBackToItsPoolTheUpdateAfterItsLastImpulseAndATriggerMeanwhileIsIgnored) {
    Load<CSV::CSVCameraImpulseConfig>(
        "{ [1] = Row{ ShockId = 1, StartTime = 100, ShockTime = {200, 50, 300, 0}, Shockrange = {0.5, 0.25} } }");
    Start(EBattleType::PVE);
    // The pool may already hold events, so the checks are relative. With 3 parked, a shake leaves
    // 2 and gives back 3; with none, a new event is made, leaving 0 and then 1.
    const int32_t parked = Parked<CameraImpulseEvent>();
    Camera()->TriggerCameraImpulseById(1);
    Camera()->Update(120);
    Camera()->TriggerCameraImpulseById(1);
    Camera()->Update(120);
    Camera()->Update(120);
    EXPECT_EQ(Impulses()->ImpulseCount(), 2);
    EXPECT_EQ(Parked<CameraImpulseEvent>(), parked - (parked > 0 ? 1 : 0));
    Camera()->Update(120);
    EXPECT_EQ(Parked<CameraImpulseEvent>(), parked > 0 ? parked : 1);
    EXPECT_EQ(Impulses()->ImpulseCount(), 2);

    Camera()->TriggerCameraImpulseById(99);  // no row: logged, nothing shakes
    Camera()->Update(120);
    EXPECT_EQ(Impulses()->ImpulseCount(), 2);
    log->Reset();
}

TEST_F(BattleCameraTest, PointerInputTurnsTheCameraFreeOnlyOnTheUniverseMap) {
    Start(EBattleType::PVE);
    Steps(3);  // the first step only starts the battle; the others pass the switch of Init
    // Outside the universe map the wheel changes neither state nor size.
    Wheel(2.0f);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 8.0f);

    galaxy.sceneType = EGalaxySceneType::Universe;
    Wheel(-2.0f);  // a negative wheel alone does not act
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
    // Each run takes the wheel's 2 off the size: two runs give 8 - 2 - 2 = 4, and the single run
    // of a later free step gives 4 - 2 = 2.
    Wheel(2.0f);  // switched; the free controller runs twice in this step
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Free);
    EXPECT_TRUE(Listening());
    EXPECT_FALSE(Active("defaultVirtualCamera"));
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 4.0f);
    Wheel(2.0f);  // the frame after a switch is skipped
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 4.0f);
    Wheel(2.0f);  // free: once a step
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 2.0f);

    // Following serial 0 leads back to the default state. The wheel in the next frame does not
    // free the camera yet; the one after it does.
    Camera()->SetFollowShipSrl(0);
    Wheel(2.0f);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Default);
    Wheel(2.0f);
    EXPECT_EQ(Camera()->BattleCameraState(), EBattleCameraState::Free);
}

TEST_F(BattleCameraTest, TheSizeGoesToTheFollowCameraOnlyWhileAShipIsFollowedAndIsAlwaysAnnounced) {
    Start(EBattleType::PVE);
    // Starts listening before the first change, so the reference collects both sizes in order.
    std::vector<float>& sizes = HearSizes();
    Camera()->ChangeFollowCameraSize(5.0f);
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 5.0f);
    // With no ship followed, the scene camera takes the 5 while the follow camera keeps its 8, and
    // dragging cannot be switched on.
    EXPECT_FLOAT_EQ(Camera()->GetFollowVirtualCameraCurSize(), 8.0f);
    Camera()->SetIsCanDragFollowCamera(true);
    EXPECT_FALSE(Camera()->IsCanDragFollowCamera);

    Ships({10001});
    Camera()->SetFollowShipSrl(10001);
    // Following the ship is enough to have dragging on; no further call is needed.
    EXPECT_TRUE(Camera()->IsCanDragFollowCamera);
    Camera()->ChangeFollowCameraSize(7.0f);
    EXPECT_FLOAT_EQ(Camera()->GetFollowVirtualCameraCurSize(), 7.0f);
    EXPECT_EQ(sizes, (std::vector<float>{5.0f, 7.0f}));
    Camera()->SetIsCanDragFollowCamera(false);
    EXPECT_FALSE(Camera()->IsCanDragFollowCamera);
}

TEST_F(BattleCameraTest, WhileTheJoystickIsHeldTheFollowViewIsNotDragged) {
    Start(EBattleType::PVE);
    Ships({10001});
    Camera()->SetFollowShipSrl(10001);
    ShipJoystick::SetIsOn(true);
    // The pointer goes down once and is not lifted. When the joystick is let go, the same press
    // starts the drag in the next step.
    engine::PointerInput::Down(0, {500, 500});
    Steps(2);
    EXPECT_FALSE(Active("dragMoveCamera"));
    ShipJoystick::SetIsOn(false);
    Steps();
    EXPECT_TRUE(Active("dragMoveCamera"));
}

TEST_F(BattleCameraTest, ACameraAnimationMovesTheDefaultCameraAndASecondOneFinishesTheFirstAtOnce) {
    Start(EBattleType::PVE);
    vcam::VirtualCamera* fixed = Virtual("defaultVirtualCamera");
    int32_t done = 0;
    Camera()->PlayCameraAnimById(4, 0.0f, [&done] { ++done; });
    // Half a second in, the size is between its start of 8 and its end of 10.
    Frames(2, 0.25f);
    EXPECT_GT(fixed->Lens().orthographicSize, 8.0f);
    EXPECT_LT(fixed->Lens().orthographicSize, 10.0f);
    EXPECT_GT(fixed->transform()->position().y, 2.0f);

    // Starting another animation puts the running one at its end, size 10 and height 5, and calls
    // its callback once, before any further frame.
    Camera()->PlayCameraAnimById(1, 1.0f, {});
    EXPECT_FLOAT_EQ(fixed->Lens().orthographicSize, 10.0f);
    EXPECT_FLOAT_EQ(fixed->transform()->position().y, 5.0f);
    EXPECT_EQ(done, 1);
    Frames(2, 0.25f);  // the delay holds the new one
    EXPECT_FLOAT_EQ(fixed->Lens().orthographicSize, 10.0f);
    // The two frames before made 0.5 s of the 1 s delay. These add 2 s, so the animation has had
    // 1.5 s to bring the size back to 8.
    Frames(4, 0.5f);
    EXPECT_FLOAT_EQ(fixed->Lens().orthographicSize, 8.0f);
}

}  // namespace
}  // namespace game::testing
