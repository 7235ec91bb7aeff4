/*
 * Checks the path of a joystick move: from the floating joystick's handlers through the panel into
 * the static state that the ships read. The tests call the handlers directly, or let frames
 * deliver pointer and axis input, and then look at the shared direction and at the ring, knob and
 * marker. The panel must be initialised on the node for moves to arrive, and disposing it clears
 * the state. Changes to the ring's size are followed by another Awake, because the joystick takes
 * its radius there.
 */
#include "battle/units/ShipJoystick.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/PointerInput.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/UIJoystickPanel.h"

namespace uibattletest {
namespace {

using engine::Vector2;

class JoystickTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        node = BuildPartTree("joystick",
                             {"ring:Image", "ring/arrow:Image", "ring/knob:Image",
                              ":FloatingJoystick={\"background\": {\"object\": \"ring\"}, \"semicircle\": {\"object\": "
                              "\"ring/arrow\"}, \"thumb\": {\"object\": \"ring/knob\"}}"});
        ring = dynamic_cast<engine::RectTransform*>(node->Find("ring"));
        knob = dynamic_cast<engine::RectTransform*>(node->Find("ring/knob"));
        arrow = node->Find("ring/arrow");
        stick = node->GetComponent<UI::FloatingJoystick>();
        // Connects the joystick to the shared state, after the part tree with the joystick
        // component is complete.
        panel.Init(node);
    }
    void TearDown() override {
        // The direction and the on flag are static, so without this a held joystick would carry
        // over into the next test.
        panel.Dispose();
        BattleScreenTest::TearDown();
    }

    engine::Transform* node = nullptr;
    engine::RectTransform* ring = nullptr;
    engine::RectTransform* knob = nullptr;
    engine::Transform* arrow = nullptr;
    UI::FloatingJoystick* stick = nullptr;
    UI::UIJoystickPanel panel;
};

TEST_F(JoystickTest, ADragStoresItsDirectionAsAUnitVectorThatTheShipsRead) {
    ASSERT_NE(stick, nullptr);
    stick->OnDown();
    EXPECT_TRUE(UI::UIJoystickPanel::IsOn());
    // The length of (3, 4) is 5, so the stored direction is (0.6, 0.8).
    stick->OnDragDelta(3.0f, 4.0f);
    EXPECT_NEAR(UI::UIJoystickPanel::Delta().x, 0.6f, 1e-6f);
    EXPECT_NEAR(UI::UIJoystickPanel::Delta().y, 0.8f, 1e-6f);
    EXPECT_EQ(game::ShipJoystick::Delta(), UI::UIJoystickPanel::Delta());
    EXPECT_TRUE(game::ShipJoystick::IsOn());
    // Too short to give a direction: the result is zero and not (1, 0).
    stick->OnDragDelta(0.000001f, 0.0f);
    EXPECT_EQ(game::ShipJoystick::Delta(), Vector2(0.0f, 0.0f));
    // Sets a direction again first, so that the zero below is the work of OnUp.
    stick->OnDragDelta(-2.0f, 0.0f);
    stick->OnUp();
    EXPECT_FALSE(game::ShipJoystick::IsOn());
    EXPECT_EQ(game::ShipJoystick::Delta(), Vector2(0.0f, 0.0f));
}

TEST_F(JoystickTest, ARestrainedFleetRefusesTheStartWithAToastAndKeepsTheDirection) {
    game::LuaScriptManager::Instance().Luaenv()->DoString("texts.Galaxy_Confine_Operate_tip = 'confined'", "chunk");
    bool restrained = false;
    // The check captures a local by reference and is held statically, so it is removed at the end
    // of the test.
    UI::UIJoystickPanel::SetRestrainCheck([&restrained] { return restrained; });
    stick->OnDown();
    stick->OnDragDelta(1.0f, 0.0f);
    restrained = true;
    // A restraint during a drag blocks the new direction but does not end the move: it stays on
    // with (1, 0).
    stick->OnDragDelta(0.0f, 1.0f);
    EXPECT_TRUE(game::ShipJoystick::IsOn());
    EXPECT_EQ(game::ShipJoystick::Delta(), Vector2(1.0f, 0.0f));
    stick->OnUp();
    // Only a new start is refused and answered with the toast.
    stick->OnDown();
    EXPECT_FALSE(game::ShipJoystick::IsOn());
    EXPECT_EQ(LastToast(), "confined");
    UI::UIJoystickPanel::SetRestrainCheck({});
}

TEST_F(JoystickTest, DisposingThePartClearsTheSharedState) {
    stick->OnDown();
    stick->OnDragDelta(0.0f, 2.0f);
    panel.Dispose();
    EXPECT_FALSE(game::ShipJoystick::IsOn());
    EXPECT_EQ(game::ShipJoystick::Delta(), Vector2(0.0f, 0.0f));
    // A press after Dispose no longer reaches the shared state.
    stick->OnDown();
    EXPECT_FALSE(game::ShipJoystick::IsOn());
    // Initialised again so that TearDown disposes a connected panel.
    panel.Init(node);
}

TEST_F(JoystickTest, TheKnobStopsAtTheRadiusAndTheMarkerTurnsFromStraightUp) {
    // Half of 202 gives the radius 101, an odd number that makes the whole-number step below
    // visible.
    ring->SetSizeDelta(Vector2(202.0f, 202.0f));
    stick->Awake();
    ASSERT_FLOAT_EQ(stick->Radius, 101.0f);
    Vector2 received;
    stick->onMove.Add(engine::Delegate<void(Vector2)>([&received](Vector2 move) { received = move; }));
    stick->OnDragDelta(0.5f, 0.5f);
    // 0.5 * 101 is 50.5, and the knob is placed at 50.
    EXPECT_EQ(knob->anchoredPosition(), Vector2(50.0f, 50.0f));
    stick->OnDragDelta(2.0f, 0.0f);
    // The listener gets the move as it came, with length 2; only the knob is held at the radius.
    EXPECT_EQ(received, Vector2(2.0f, 0.0f));
    EXPECT_NEAR(knob->anchoredPosition().x, 101.0f, 1e-4f);
    struct Case {
        Vector2 move;
        float z;
    };
    // Angles run counterclockwise from straight up, so left is 90, down 180 and right 270.
    for (const Case& c : {Case{{1.0f, 0.0f}, 270.0f}, Case{{-1.0f, 0.0f}, 90.0f}, Case{{0.0f, -1.0f}, 180.0f}}) {
        stick->OnDragDelta(c.move.x, c.move.y);
        EXPECT_NEAR(arrow->localEulerAngles().z, c.z, 1e-3f) << c.move.x << "," << c.move.y;
    }
}

TEST_F(JoystickTest, APressMovesTheRingUnderTheFingerOnlyInFloatingMode) {
    using engine::PointerInput;
    // Pointer input needs the joystick under the UI root and an image on the node that can be hit.
    node->SetParent(uiRoot->transform(), false);
    node->gameObject()->AddComponent<engine::Image>();
    ring->SetAnchoredPosition(Vector2(30.0f, 40.0f));
    // Run after the ring is placed, since (30, 40) is the position it must return to.
    stick->Awake();
    // Reads the ring while the finger is down, then releases it. The frame after each step lets
    // the input be processed.
    const auto press = [&](Vector2 at) {
        PointerInput::Down(0, at);
        Frames(1);
        const Vector2 pressed = ring->anchoredPosition();
        PointerInput::Up(0, at);
        Frames(1);
        return pressed;
    };
    const engine::Vector3 corner = dynamic_cast<engine::RectTransform*>(node)->GetWorldCorners()[0];
    const Vector2 inside(corner.x + 50.0f, corner.y + 60.0f);
    stick->SetJoystickType(1);
    EXPECT_EQ(press(inside), Vector2(30.0f, 40.0f));
    stick->SetJoystickType(0);
    EXPECT_EQ(press(inside), stick->ScreenPointToAnchoredPosition(inside));
    // Makes sure the pressed point differs from the resting place; otherwise the check before it
    // would also pass with a ring that never moved.
    EXPECT_NE(stick->ScreenPointToAnchoredPosition(inside), Vector2(30.0f, 40.0f));
    EXPECT_EQ(ring->anchoredPosition(), Vector2(30.0f, 40.0f));
}

TEST_F(JoystickTest, AJoystickWhoseRingHasNoWidthIgnoresPointerDragsAndSaysSo) {
    ring->SetSizeDelta(Vector2(0.0f, 0.0f));
    // With width 0 the radius is 0, and a drag divided by it would have no valid direction. Awake
    // logs this once.
    stick->Awake();
    EXPECT_EQ(Logged("its ring has no width; pointer drags are ignored"), 1);
    stick->OnDown();
    engine::PointerEventData data;
    stick->OnDrag(data);
    EXPECT_EQ(game::ShipJoystick::Delta(), Vector2(0.0f, 0.0f));  // not a NaN direction
}

TEST_F(JoystickTest, TheAxesDriveAMoveWhileNoPointerIsDown) {
    engine::Input::SetAxis("Horizontal", 1.0f);
    Frames(1);
    EXPECT_TRUE(game::ShipJoystick::IsOn());
    EXPECT_EQ(game::ShipJoystick::Delta(), Vector2(1.0f, 0.0f));
    EXPECT_TRUE(ring->gameObject()->activeSelf());
    // Returning the axis to 0 ends the move as a release would: state off, ring hidden, knob
    // centered. It also leaves no axis value behind for other tests.
    engine::Input::SetAxis("Horizontal", 0.0f);
    Frames(1);
    EXPECT_FALSE(game::ShipJoystick::IsOn());
    EXPECT_FALSE(ring->gameObject()->activeSelf());
    EXPECT_EQ(knob->anchoredPosition(), Vector2(0.0f, 0.0f));
}

}  // namespace
}  // namespace uibattletest
