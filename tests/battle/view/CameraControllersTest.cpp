// The scene cameras' input controllers on their own: a shake sequence of a shake row, the
// free drag with its glide, bounds and zoom, the animated move, the follow drag and zoom,
// and the UI test on layer 5.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/view/CameraFollowCtrl.h"
#include "battle/view/CameraFreeCtrl.h"
#include "battle/view/CameraImpulseEvent.h"
#include "battle/view/TouchUtils.h"
#include "tests/battle/view/CameraSceneFixture.h"
#include "tests/uievents/UiScene.h"

namespace game::testing {
namespace {

using engine::PointerInput;
using engine::Vector2;
using engine::Vector3;

// Each pointer helper runs a frame after its event, so the next controller update sees the new
// state of the finger.
class CameraControllersTest : public CameraSceneTest {
protected:
    static void Down(Vector2 at, int32_t finger = 0) {
        PointerInput::Down(finger, at);
        Frame();
    }
    static void MoveTo(Vector2 at, int32_t finger = 0) {
        PointerInput::Move(finger, at);
        Frame();
    }
    static void Up(Vector2 at, int32_t finger = 0) {
        PointerInput::Up(finger, at);
        Frame();
    }
    // A finger goes down at `from` and moves to `to`, the free controller updating after
    // each; its first moving update only records where the finger is.
    static void StartDrag(CameraFreeCtrl& free, Vector2 from, Vector2 to) {
        Down(from);
        free.Update(125);
        MoveTo(to);
        free.Update(125);
    }
};

// Updates of 120 ms put the clock at 120, 240, 360 and 480. The start time 100 is passed at the
// first update, which fires with 200 ms. 100 + 200 + 50 = 350 lies between the second and the
// third, and the third fires with 300 ms. The fourth has nothing left and returns false.
TEST_F(CameraControllersTest, AShakeFiresItsImpulsesAtTheirUpdatesAndEndsOneUpdateAfterTheLast) {
    Load<CSV::CSVCameraImpulseConfig>(
        "{ [1] = Row{ ShockId = 1, StartTime = 100, ShockTime = {200, 50, 300, 0}, Shockrange = {0.5, 0.25} },"
        "  [2] = Row{ ShockId = 2, StartTime = 100, ShockTime = {200, 50, 300}, Shockrange = {0.5} } }");
    auto* source = engine::GameObject::Create("impulse")->AddComponent<vcam::ImpulseSource>();
    CameraImpulseEvent shake;
    shake.Init(CSV::CSVCameraImpulseConfig::Get(1), source);
    EXPECT_TRUE(shake.Update(120));
    EXPECT_EQ(source->ImpulseCount(), 1);
    EXPECT_FLOAT_EQ(source->LastImpulse().duration, 0.2f);
    EXPECT_EQ(source->LastImpulse().velocity, Vector3(0.5f, 0.25f, 0.0f));
    EXPECT_TRUE(shake.Update(120));
    EXPECT_EQ(source->ImpulseCount(), 1);
    EXPECT_TRUE(shake.Update(120));
    EXPECT_EQ(source->ImpulseCount(), 2);
    EXPECT_FLOAT_EQ(source->LastImpulse().duration, 0.3f);
    EXPECT_FALSE(shake.Update(120));
    EXPECT_EQ(source->ImpulseCount(), 2);

    // An odd last entry is left out; a velocity list of one entry reads y as 0.
    shake.Clear();
    shake.Init(CSV::CSVCameraImpulseConfig::Get(2), source);
    EXPECT_TRUE(shake.Update(120));
    EXPECT_EQ(source->LastImpulse().velocity, Vector3(0.5f, 0.0f, 0.0f));
    EXPECT_FALSE(shake.Update(120));
    // The source keeps counting across both rows: two impulses of the first and one of the second,
    // whose list {200, 50, 300} holds one full pair.
    EXPECT_EQ(source->ImpulseCount(), 3);
}

TEST_F(CameraControllersTest, TheListenerShakesAFreeCameraAndBringsItBackToRest) {
    auto* source = engine::GameObject::Create("impulse")->AddComponent<vcam::ImpulseSource>();
    sceneCamera->transform()->SetPosition({1, 2, -10});
    source->SetImpulseDuration(0.25f);
    source->GenerateImpulse({1, 0, 0});
    Frame(0.1f);  // one whole wave in: (1 - 0.1 / 0.25) of the velocity
    EXPECT_NEAR(Eye().x, 1.6f, 1e-4f);
    // Together with the first frame this makes 0.4 s, past the impulse's 0.25 s, so the offset
    // must be gone and the camera back at its own position.
    Frames(3, 0.1f);
    EXPECT_LT((Eye() - Vector3(1, 2, -10)).magnitude(), 1e-5f);
}

// A flick: the finger goes down, moves once (the drag's first call only records where it
// is) and is lifted `distance` pixels further on, 125 ms after the drag began.
struct GlideCase {
    float distance;
    int32_t movingFrames;  // of 125 ms: the glide runs for (movingFrames + 1) / 8 s
};

TEST_F(CameraControllersTest, AFlickGlidesForItsDistanceUpToTwoSecondsAndALongDragDoesNot) {
    // The glide lasts one second for every 15 pixels, at most two: 15 pixels give 1 s and 7 moving
    // frames, 30 give 2 s and 15 frames, and 40 would give 2.67 s but are cut to the same 2 s.
    for (const GlideCase glide : {GlideCase{30.0f, 15}, GlideCase{40.0f, 15}, GlideCase{15.0f, 7}}) {
        CameraFreeCtrl free;
        sceneCamera->SetOrthographicSize(8.0f);
        // Starting at x 9 leaves 19 units before the bound at -10; a glide that ran into the bound
        // would stop moving early and spoil the count.
        sceneCamera->transform()->SetPosition({9, 0, -10});
        free.Init(sceneCamera, CSV::CSVMapConfig::Get(MAP));
        StartDrag(free, {500, 500}, {510, 500});
        EXPECT_EQ(Eye(), Vector3(9, 0, -10));
        Up({510 + glide.distance, 500});
        int32_t moving = 0;
        // 24 frames of 125 ms are three seconds, longer than the longest glide, so one that ran on
        // too long would be counted as well.
        for (int32_t frame = 0; frame < 24; ++frame) {
            const Vector3 before = Eye();
            free.Update(125);
            if (Eye() != before) {
                ++moving;
                // The finger went right, so the camera goes left and the scene seems to follow the
                // finger.
                EXPECT_LT(Eye().x, before.x) << glide.distance;
            }
            Frame();
        }
        EXPECT_EQ(moving, glide.movingFrames) << glide.distance;
        free.Dispose();
    }

    CameraFreeCtrl free;
    sceneCamera->transform()->SetPosition({0, 0, -10});
    free.Init(sceneCamera, CSV::CSVMapConfig::Get(MAP));
    StartDrag(free, {500, 500}, {500, 500});
    MoveTo({501, 500});  // one pixel moves nothing
    free.Update(125);
    EXPECT_EQ(Eye(), Vector3(0, 0, -10));
    // The finger's last place is 501, not 500: the pixel that moved nothing was still recorded.
    // 100 pixels x 0.008 give exactly 0.8, where 101 would give 0.808.
    MoveTo({601, 500});  // the scene follows the finger: 8 / 1000 world units a pixel
    free.Update(125);
    EXPECT_FLOAT_EQ(Eye().x, -0.8f);
    // The lift is 99 pixels further on, more than in the flicks above, so it is the length of the
    // drag in time that prevents the glide.
    Up({700, 500});
    free.Update(125);  // 375 ms of drag: no glide
    const Vector3 after = Eye();
    Frame();
    free.Update(125);
    EXPECT_EQ(Eye(), after);
}

TEST_F(CameraControllersTest, DraggingAndGlidingKeepTheCameraInsideTheSoftRange) {
    CameraFreeCtrl free;
    sceneCamera->SetOrthographicSize(8.0f);
    sceneCamera->transform()->SetPosition({-30, 40, -10});  // an animated move may leave it there
    free.Init(sceneCamera, CSV::CSVMapConfig::Get(MAP));
    StartDrag(free, {500, 500}, {500, 510});
    // This move is worth only a fraction of a unit, so landing on (-10, 10) is the work of the
    // clamp and not of the drag.
    MoveTo({520, 510});
    free.Update(125);
    EXPECT_EQ(Eye(), Vector3(-10, 10, -10));
    Up({520, 510});
    free.Update(125);

    // One unit from both bounds, with a flick of about 400 pixels on each axis: the glide pushes
    // against both limits. They are checked in every frame, so a brief overshoot would show too.
    sceneCamera->transform()->SetPosition({-9, 9, -10});
    StartDrag(free, {500, 500}, {510, 500});
    Up({900, 100});  // a flick towards -x and +y
    for (int32_t frame = 0; frame < 24; ++frame) {
        free.Update(125);
        Frame();
        EXPECT_GE(Eye().x, -10.0f);
        EXPECT_LE(Eye().y, 10.0f);
    }
}

TEST_F(CameraControllersTest, TheWheelZoomsWithinTheFreeRowsLimitsUnlessTheBuildingPopupIsOpen) {
    std::vector<float>& sizes = HearSizes();
    CameraFreeCtrl free;
    sceneCamera->SetOrthographicSize(8.0f);
    free.Init(sceneCamera, CSV::CSVMapConfig::Get(MAP));
    EXPECT_FLOAT_EQ(free.moveSpeed(), 8.0f * 100.0f / 65.0f);
    engine::Input::MoveAxis("Mouse ScrollWheel", 2.0f);
    Frame();
    free.Update(125);
    // Here one wheel step is one unit of size: 8 - 2 = 6. The drag speed is worked out again from
    // the new size, so it falls in the same proportion.
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 6.0f);
    EXPECT_EQ(sizes, std::vector<float>{6.0f});
    EXPECT_FLOAT_EQ(free.moveSpeed(), 6.0f * 100.0f / 65.0f);
    EXPECT_EQ(galaxy.unlocks, 1);

    engine::Input::MoveAxis("Mouse ScrollWheel", -20.0f);
    Frame();
    free.Update(125);
    // 6 + 20 would be 26; the limit of the free row stops it at 16.
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 16.0f);

    screens.buildingPopup = true;
    engine::Input::MoveAxis("Mouse ScrollWheel", 2.0f);
    Frame();
    free.Update(125);
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 16.0f);
    // The two sizes heard are 6 and 16: a zoom that is blocked by the popup announces nothing.
    EXPECT_EQ(sizes.size(), 2u);
    free.Dispose();
}

TEST_F(CameraControllersTest, AnAnimatedMoveIgnoresInputAndStopsARunningGlide) {
    CameraFreeCtrl free;
    sceneCamera->SetOrthographicSize(8.0f);
    sceneCamera->transform()->SetPosition({9, 0, -10});
    free.Init(sceneCamera, CSV::CSVMapConfig::Get(MAP));
    StartDrag(free, {500, 500}, {510, 500});
    Up({540, 500});
    free.Update(125);
    // Makes sure that a glide is really running; otherwise the rest of the test would not show
    // that the animated move stops it.
    ASSERT_LT(Eye().x, 9.0f);
    free.CameraAniMove({3, 3, -10});
    engine::Input::MoveAxis("Mouse ScrollWheel", 2.0f);
    Frame();
    free.Update(125);
    EXPECT_FLOAT_EQ(sceneCamera->orthographicSize(), 8.0f);
    // Eight frames of 0.125 s give the animation one more second to reach its target.
    Frames(8, 0.125f);
    EXPECT_EQ(Eye(), Vector3(3, 3, -10));
    // A 30-pixel flick glides for two seconds. Had it only been paused, these updates would carry
    // the camera on to the left.
    free.Update(125);
    Frame();
    free.Update(125);
    EXPECT_EQ(Eye(), Vector3(3, 3, -10));
}

// Puts the follow controller on a scene with a size of 5, where 100 pixels are one world unit, and
// with the drag camera switched off until a finger goes down.
class FollowDragTest : public CameraControllersTest {
protected:
    void SetUp() override {
        CameraControllersTest::SetUp();
        sceneCamera->SetOrthographicSize(5.0f);
        follow = engine::GameObject::Create("followVirtualCamera")->AddComponent<vcam::VirtualCamera>();
        follow->Lens().orthographic = true;
        follow->Lens().orthographicSize = 5.0f;
        // y 18 leaves two units to the hard range's upper bound at 20, near enough for one drag to
        // run into it.
        follow->transform()->SetPosition({2, 18, -10});
        drag = engine::GameObject::Create("dragMoveCamera")->AddComponent<vcam::VirtualCamera>();
        drag->gameObject()->SetActive(false);
        // This frame lets the scene camera take the follow camera's view before Init; the tests
        // count on the screen's centre being world (2, 18).
        Frame();
        ctrl.Init(sceneCamera, follow, drag, CSV::CSVCameraAnimConfig::Get(2), CSV::CSVMapConfig::Get(MAP));
    }

    vcam::VirtualCamera* follow = nullptr;
    vcam::VirtualCamera* drag = nullptr;
    CameraFollowCtrl ctrl;
};

TEST_F(FollowDragTest, TheTouchedWorldPointStaysUnderTheFingerInsideTheHardRange) {
    Down({500, 500});  // the screen's centre: world (2, 18)
    ctrl.Update(120);
    ASSERT_TRUE(drag->gameObject()->activeSelf());
    EXPECT_EQ(drag->transform()->position(), Vector3(2, 18, -10));
    EXPECT_FLOAT_EQ(drag->Lens().orthographicSize, 5.0f);
    MoveTo({600, 500});  // 100 px = 1 world unit to the right: the camera goes 1 to the left
    ctrl.Update(120);
    EXPECT_FLOAT_EQ(drag->transform()->position().x, 1.0f);
    EXPECT_FLOAT_EQ(drag->transform()->position().y, 18.0f);
    MoveTo({600, 0});  // 5 units down: the camera would go to y 23, above the hard range
    ctrl.Update(120);
    // The axes are limited separately: y stops at 20 while x keeps the value from the drag.
    EXPECT_FLOAT_EQ(drag->transform()->position().x, 1.0f);
    EXPECT_FLOAT_EQ(drag->transform()->position().y, 20.0f);
    // The finger is lifted 400 pixels further on, but the lift ends the drag: the drag camera goes
    // off and leaves the view to the follow camera.
    Up({1000, 0});
    ctrl.Update(120);
    EXPECT_FALSE(drag->gameObject()->activeSelf());
}

TEST_F(FollowDragTest, NoDragStartsInTheGalaxyScenesButTheWheelStillZooms) {
    std::vector<float>& sizes = HearSizes();
    for (const EGalaxySceneType scene : {EGalaxySceneType::Galaxy, EGalaxySceneType::StellarWarfare}) {
        galaxy.sceneType = scene;
        Down({500, 500});
        ctrl.Update(120);
        EXPECT_FALSE(drag->gameObject()->activeSelf());
        // The finger is lifted and the controller updated before the next scene type, so that each
        // pass begins with a new touch.
        Up({500, 500});
        ctrl.Update(120);
    }
    engine::Input::MoveAxis("Mouse ScrollWheel", 1.0f);
    Frame();
    ctrl.Update(120);
    EXPECT_FLOAT_EQ(follow->Lens().orthographicSize, 3.0f);  // 5 - 1 x 2, at the row's minimum
    EXPECT_EQ(sizes, std::vector<float>{3.0f});
    EXPECT_EQ(galaxy.unlocks, 1);

    // Zooming out by one step would bring the size back to 5; an open popup keeps it at 3.
    screens.anyPopup = true;
    engine::Input::MoveAxis("Mouse ScrollWheel", -1.0f);
    Frame();
    ctrl.Update(120);
    EXPECT_FLOAT_EQ(follow->Lens().orthographicSize, 3.0f);
}

TEST_F(FollowDragTest, APinchThatOpensTheFingersZoomsIn) {
    // Both fingers go down before the one frame, so the controller's first update already sees a
    // pinch and not a drag by one finger. That update only records the distance of 200 pixels and
    // leaves the size alone.
    PointerInput::Down(0, {400, 500});
    PointerInput::Down(1, {600, 500});
    Frame();
    ctrl.Update(120);
    EXPECT_FLOAT_EQ(follow->Lens().orthographicSize, 5.0f);
    PointerInput::Move(0, {300, 500});
    PointerInput::Move(1, {700, 500});
    Frame();
    ctrl.Update(120);
    // The distance grew from 200 to 400 px: 5 + (200 - 400) x 0.01.
    EXPECT_FLOAT_EQ(follow->Lens().orthographicSize, 3.0f);
    EXPECT_FALSE(drag->gameObject()->activeSelf());
}

// The button is first hit on the layer it was created with, which does not count, and then on
// layer 5, which does. The point (500, 500) lies outside its 100 x 100 area.
TEST_F(CameraControllersTest, OnlyUIOnLayerFiveCountsAsOverTheUI) {
    engine::GameObject* canvas = uievents::MakeCanvas("Canvas");
    engine::GameObject* button = uievents::MakeGraphic(canvas, "Button", 0, 0, 100, 100);
    std::vector<engine::RaycastResult> seen;
    TouchUtils::GetEventSystem().RaycastAll({50, 50}, seen);
    ASSERT_EQ(seen.size(), 1u) << "the event system sees the button on any layer";
    EXPECT_FALSE(TouchUtils::PointOverGui({50, 50}));
    button->SetLayer(5);
    EXPECT_TRUE(TouchUtils::PointOverGui({50, 50}));
    EXPECT_FALSE(TouchUtils::PointOverGui({500, 500}));
    // Asked with 1 instead, the raycast leaves out the button, which is on layer 5 by now.
    EXPECT_EQ(TouchUtils::RaycastGui({50, 50}, 1).size(), 0u);
}

}  // namespace
}  // namespace game::testing
