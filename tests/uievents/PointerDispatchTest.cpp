// Pointer input injected per frame, delivered by the event system to the handlers of
// the objects under the pointer.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/ScrollRect.h"
#include "tests/device/DeviceFixture.h"
#include "tests/uievents/UiScene.h"

namespace uievents {
namespace {

using engine::GameObject;
using engine::PointerInput;
using Events = std::vector<std::string>;

// Queues pointer input, runs an engine frame and compares the strings that recorders on the UI
// objects wrote down. The recorders append to the fixture's list, which Frame empties before it
// runs the engine, while Tap leaves it as it is. Input queued before a frame is delivered in that
// frame in the order of the calls, so a press and its release can share one. A finger's release
// ends with an exit event, whereas the mouse goes on hovering from frame to frame. The handler
// that throws here shows what one failing component does to its neighbours.
class ThrowingClick : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override { throw std::runtime_error("click failed"); }
};

class PointerDispatchTest : public devicetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The canvas has its pivot at the bottom left, so a direct child's position is also its
        // screen position in pixels.
        canvas = MakeCanvas("Canvas");
    }

    // A graphic that notes its press events.
    GameObject* Pressable(GameObject* parent, const std::string& name, float x, float y, float width, float height) {
        GameObject* object = MakeGraphic(parent, name, x, y, width, height);
        object->AddComponent<PressRecorder>(events);
        return object;
    }

    // The events of one frame.
    Events Frame() {
        // Emptied first, so the result holds this frame only. It is returned as a copy, because
        // the recorders keep a reference to the member and go on writing into it.
        events.clear();
        engine::Engine::Frame(0.02f);
        return events;
    }

    GameObject* canvas = nullptr;
    Events events;
};

TEST_F(PointerDispatchTest, AClickGoesToTheNearestHandlerAboveTheHitGraphic) {
    GameObject* card = Pressable(canvas, "Card", 100, 100, 300, 200);
    // Art covers 110 to 210 on both axes of the screen, so the tap at (150, 150) hits it and not
    // Card itself. It has no handler, and the events climb to its parent.
    MakeGraphic(card, "Art", 10, 10, 100, 100);
    PointerInput::Down(0, {150, 150});
    PointerInput::Up(0, {150, 150});
    EXPECT_EQ(Frame(), (Events{"Card:enter", "Card:down", "Card:up", "Card:click", "Card:exit"}));

    // Released over another object: the press gets its up, nobody a click.
    Pressable(canvas, "Other", 500, 100, 100, 100);
    // The finger travels 400 pixels, from x 150 to 550. With the threshold at 1000 that is no
    // drag, so the missing click can only come from releasing over another object.
    engine::EventSystem::SetPixelDragThreshold(1000);
    PointerInput::Down(0, {150, 150});
    PointerInput::Up(0, {550, 150});
    // The hover moves to Other before the release is handled, yet the up still goes to Card, which
    // took the press.
    EXPECT_EQ(Frame(), (Events{"Card:enter", "Card:down", "Card:exit", "Other:enter", "Card:up", "Other:exit"}));
}

TEST_F(PointerDispatchTest, TheFrontMostOfTwoOverlappingGraphicsTakesTheClickUnlessItLetsThePointerThrough) {
    Pressable(canvas, "Under", 0, 0, 400, 400);
    GameObject* over = Pressable(canvas, "Over", 100, 100, 100, 100);
    PointerInput::Down(0, {150, 150});
    PointerInput::Up(0, {150, 150});
    EXPECT_EQ(Frame(), (Events{"Over:enter", "Over:down", "Over:up", "Over:click", "Over:exit"}));

    // Over stays active and keeps its recorder; it is only left out of the hit test, so Under
    // receives the same tap.
    over->GetComponent<engine::Graphic>()->SetRaycastTarget(false);
    PointerInput::Down(0, {150, 150});
    PointerInput::Up(0, {150, 150});
    EXPECT_EQ(Frame(), (Events{"Under:enter", "Under:down", "Under:up", "Under:click", "Under:exit"}));
}

TEST_F(PointerDispatchTest, ADragBeyondTheThresholdDoesNotClick) {
    GameObject* list = MakeGraphic(canvas, "List", 0, 0, 600, 600);
    // The list records drags only and the item presses only, so a drag that starts on the item has
    // to find its handler on the parent.
    list->AddComponent<DragRecorder>(events);
    Pressable(list, "Item", 50, 50, 400, 100);

    // A wiggle within the threshold is still a click.
    PointerInput::Down(0, {100, 100});
    // The offset (6, 7) is about 9.2 pixels long and stays within the threshold; the 20 pixels
    // moved further down exceed it.
    PointerInput::Move(0, {106, 107});
    PointerInput::Up(0, {106, 107});
    EXPECT_EQ(Frame(), (Events{"Item:enter", "Item:down", "Item:up", "Item:click", "Item:exit"}));

    PointerInput::Down(0, {100, 100});
    EXPECT_EQ(Frame(), (Events{"Item:enter", "Item:down"}));
    PointerInput::Move(0, {120, 100});  // the drag takes the press from the item
    // The begin comes before the item loses its press, and the first drag follows in the same
    // frame. There is no Item:exit, since (120, 100) still lies over the item.
    EXPECT_EQ(Frame(), (Events{"List:begin", "Item:up", "List:drag"}));
    // The pointer is read again after later frames, which works while the finger is down. Once it
    // is lifted the lookup gives null, so the data must not be used after that.
    const engine::PointerEventData* data = engine::EventSystem::PointerData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->dragging());
    EXPECT_EQ(data->pointerDrag(), list);
    EXPECT_EQ(data->pointerPress(), nullptr);
    PointerInput::Move(0, {130, 95});
    EXPECT_EQ(Frame(), (Events{"List:drag"}));
    // The delta is measured from the previous position: (130, 95) minus (120, 100) is (10, -5).
    // The press position stays where the finger went down.
    EXPECT_EQ(data->delta(), engine::Vector2(10, -5));
    EXPECT_EQ(data->pressPosition(), engine::Vector2(100, 100));
    EXPECT_EQ(Frame(), Events{});  // a pointer that stays does not drag
    PointerInput::Up(0, {130, 95});
    // The item got its up when the drag began, so the release brings neither a second up nor a
    // click.
    EXPECT_EQ(Frame(), (Events{"List:end", "Item:exit"}));
    EXPECT_EQ(engine::EventSystem::PointerData(0), nullptr);

    // Without a drag handler, going beyond the threshold still ends the click.
    Pressable(canvas, "Plain", 1000, 0, 400, 400);
    PointerInput::Down(1, {1100, 100});
    // After 100 pixels the finger is still inside Plain, which spans x 1000 to 1400, so the
    // distance alone costs it the click.
    PointerInput::Move(1, {1200, 100});
    PointerInput::Up(1, {1200, 100});
    EXPECT_EQ(Frame(), (Events{"Plain:enter", "Plain:down", "Plain:up", "Plain:exit"}));
}

TEST_F(PointerDispatchTest, AMouseEntersAndLeavesObjectsAndTheirParents) {
    GameObject* row = Pressable(canvas, "Row", 0, 0, 1000, 100);
    Pressable(row, "A", 0, 0, 100, 100);
    Pressable(row, "C", 200, 0, 100, 100);
    GameObject* b = Pressable(row, "B", 200, 0, 100, 100);  // in front of C
    const int32_t mouse = PointerInput::kMousePointerId;

    PointerInput::Move(mouse, {50, 50});
    // The innermost object is entered first, then its parent.
    EXPECT_EQ(Frame(), (Events{"A:enter", "Row:enter"}));
    PointerInput::Move(mouse, {250, 50});
    // Row contains both A and B, so moving between them gives it neither an exit nor an enter.
    EXPECT_EQ(Frame(), (Events{"A:exit", "B:enter"}));
    PointerInput::Down(mouse, {250, 50});
    PointerInput::Up(mouse, {250, 50});
    EXPECT_EQ(Frame(), (Events{"B:down", "B:up", "B:click"}));  // the mouse stays over B

    // What changes under a resting pointer is seen in the next frame.
    b->SetActive(false);
    // No input was queued: the frame casts again at the old position and finds C, which B had
    // covered. The deactivated B records no exit.
    EXPECT_EQ(Frame(), (Events{"C:enter"}));
    EXPECT_EQ(engine::EventSystem::PointerData(mouse)->pointerEnter()->name(), "C");
    PointerInput::Move(mouse, {1500, 500});
    EXPECT_EQ(Frame(), (Events{"C:exit", "Row:exit"}));
    // The mouse keeps its pointer data while it is over nothing; only the entered object becomes
    // null.
    EXPECT_EQ(engine::EventSystem::PointerData(mouse)->pointerEnter(), nullptr);
}

TEST_F(PointerDispatchTest, InputThatDoesNotFitThePointerIsLoggedAndIgnored) {
    Pressable(canvas, "Button", 0, 0, 100, 100);
    PointerInput::Up(3, {50, 50});
    // A finger has to be down before it can move, unlike the mouse, which may hover without a
    // press.
    PointerInput::Move(4, {50, 50});
    PointerInput::Down(0, {50, 50});
    PointerInput::Down(0, {50, 50});
    EXPECT_EQ(Frame(), (Events{"Button:enter", "Button:down"}));
    EXPECT_EQ(Lines(engine::LogType::Warning),
              (std::vector<std::string>{"Pointer 3 is not down; its release is ignored.",
                                        "Pointer 4 is not down; its move is ignored.",
                                        "Pointer 0 is already down; the second press is ignored."}));
}

TEST_F(PointerDispatchTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    GameObject* button = MakeGraphic(canvas, "Button", 0, 0, 100, 100);
    button->AddComponent<ThrowingClick>();
    button->AddComponent<PressRecorder>(events);
    // Tap runs the engine directly and does not clear the list, which is still empty here.
    Tap({50, 50});
    EXPECT_EQ(Lines(engine::LogType::Exception).size(), 1u);
    EXPECT_EQ(Count("click failed"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Button:click"), 1);

    // A disabled handler is skipped; the click then goes to the next handler up.
    button->GetComponent<PressRecorder>()->SetEnabled(false);
    // With both components disabled the button's image still takes the hit, but its events climb
    // to the recorder on the canvas.
    button->GetComponent<ThrowingClick>()->SetEnabled(false);
    canvas->AddComponent<PressRecorder>(events);
    // Needed because the first tap's events are still in the list.
    events.clear();
    Tap({50, 50});
    EXPECT_EQ(events, (Events{"Canvas:enter", "Canvas:down", "Canvas:up", "Canvas:click", "Canvas:exit"}));
}

TEST_F(PointerDispatchTest, AFingerLiftedInAFrameIsAnEndedTouchInThatFrameOnly) {
    using engine::Input;
    using engine::TouchPhase;
    PointerInput::Down(0, {100, 100});
    PointerInput::Down(2, {300, 300});
    Frame();
    PointerInput::Move(0, {110, 100});
    // Moved and lifted before the same frame, the touch has to report both its last step of 10
    // pixels and its end.
    PointerInput::Up(0, {110, 100});
    Frame();
    EXPECT_EQ(engine::EventSystem::touchCount(), 1);  // the event system's fingers are those down
    // Input still lists the lifted finger for this frame, next to finger 2, which is down.
    ASSERT_EQ(Input::touchCount(), 2);
    const engine::Touch ended = Input::GetTouch(0);
    EXPECT_EQ(ended.fingerId, 0);
    EXPECT_EQ(ended.phase, TouchPhase::Ended);
    EXPECT_EQ(ended.position, engine::Vector2(110, 100));
    EXPECT_EQ(ended.deltaPosition, engine::Vector2(10, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);

    // Lifted and pressed again within one frame, the finger is down.
    PointerInput::Up(2, {300, 300});
    PointerInput::Down(2, {400, 300});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The release and the new press merge into a single touch that has just begun, with no ended
    // one beside it.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // An index out of range does not throw; it logs an error and returns a touch whose phase reads
    // Stationary.
    EXPECT_EQ(Input::GetTouch(3).phase, TouchPhase::Stationary);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Touch index 3 is out of bounds."});
}

TEST_F(PointerDispatchTest, ADragOnAScrollViewMovesItsContentAlongItsAxesOnly) {
    GameObject* list = MakeGraphic(canvas, "List", 0, 0, 600, 600);
    GameObject* content = MakeRect(list, "Content", 0, 0, 600, 2000);
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->SetContent(static_cast<engine::RectTransform*>(content->transform()));
    scroll->SetHorizontal(false);
    PointerInput::Down(0, {100, 100});
    PointerInput::Move(0, {130, 150});  // the drag begins here, past the threshold
    // Content moves from where the drag began, not from the press: 250 - 150 gives 100, where
    // counting from the press would give 150. The 10 pixels to the right are dropped because
    // horizontal scrolling is off.
    PointerInput::Move(0, {140, 250});
    Frame();
    EXPECT_TRUE(scroll->dragging());
    EXPECT_EQ(static_cast<engine::RectTransform*>(content->transform())->anchoredPosition(), engine::Vector2(0, 100));
    PointerInput::Up(0, {140, 250});
    Frame();
    EXPECT_FALSE(scroll->dragging());

    // Another button does not scroll.
    const int32_t mouse = PointerInput::kMousePointerId;
    // The right button travels 200 pixels upwards, so only the choice of button keeps the content
    // at (0, 100).
    PointerInput::Down(mouse, {100, 100}, PointerInput::InputButton::Right);
    PointerInput::Move(mouse, {100, 300});
    PointerInput::Up(mouse, {100, 300});
    Frame();
    EXPECT_EQ(static_cast<engine::RectTransform*>(content->transform())->anchoredPosition(), engine::Vector2(0, 100));
}

}  // namespace
}  // namespace uievents
