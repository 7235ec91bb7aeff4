// The drag listeners of the Lua screens, the scroll hand-over of draggable items and the
// buttons that let touches on their transparent pixels through, driven by pointer input.

#include <string>
#include <vector>

#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/bundle/Texture2D.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/lua/Bindings.h"
#include "platform/lua/Lua.h"
#include "tests/ui/UiFixture.h"
#include "tests/uievents/UiScene.h"
#include "ui/framework/DDrag.h"
#include "ui/framework/Extend.h"
#include "ui/framework/IrregularButton.h"
#include "ui/framework/ScrollDrag.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::PointerInput;
using engine::Vector2;

// Every test starts on a fresh canvas of its own. The base SetUp runs first because the canvas is
// built on top of what it prepares.
class DragWidgetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = uievents::MakeCanvas("Canvas");
    }

    // A finger pressed at `from`, moved through `path` and lifted at its end, in one frame.
    static void Swipe(Vector2 from, const std::vector<Vector2>& path) {
        // The whole gesture is queued before the one frame that handles it. Each point of the path
        // still gives its own drag event. The path must hold at least one point, since back() is
        // undefined on an empty vector.
        PointerInput::Down(0, from);
        for (Vector2 at : path) PointerInput::Move(0, at);
        PointerInput::Up(0, path.back());
        Frames(1);
    }

    static std::vector<std::string> Hits(Vector2 at) {
        std::vector<engine::RaycastResult> results;
        engine::EventSystem::RaycastAll(at, results);
        std::vector<std::string> names;
        for (const auto& hit : results) names.push_back(hit.gameObject->name());
        return names;
    }

    GameObject* canvas = nullptr;
};

// The begin event carries the position of the first move, 170, and not that of the press. The
// deltas are 170 - 150 = 20 and 200 - 170 = 30, and the end event still knows the press at 150.
TEST_F(DragWidgetsTest, DragListenersReplaceTheTriggersEntriesAndHandTheEventDataToLua) {
    GameObject* item = uievents::MakeGraphic(canvas, "Item", 100, 100, 200, 200);
    int earlier = 0;
    // This Drag entry is there to be replaced. If the new listeners were appended to it, the list
    // would hold four entries and the counter would move during the swipe.
    item->AddComponent<engine::EventTrigger>()->SetTriggers(
        {{engine::EventTriggerType::Drag, [&earlier](engine::PointerEventData&) { ++earlier; }}});
    lua::State lua;
    lua::Bindings::ApplyAll(lua);
    lua.DoString(R"(
        heard = ''
        local function note(kind, value) heard = heard .. string.format('%s %g;', kind, value) end
        DDrag.AddDragLister(GameObject.Find('Item'),
            function(e) note('begin', e.position.y) end,
            function(e) note('drag', e.delta.y) end,
            function(e) note('end', e.pressPosition.y) kept = e end))");
    const auto& entries = item->GetComponent<engine::EventTrigger>()->triggers();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].eventID, engine::EventTriggerType::BeginDrag);
    EXPECT_EQ(entries[1].eventID, engine::EventTriggerType::Drag);
    EXPECT_EQ(entries[2].eventID, engine::EventTriggerType::EndDrag);

    Swipe({150, 150}, {{150, 170}, {150, 200}});
    EXPECT_EQ(lua.GetGlobal<std::string>("heard"), "begin 170;drag 20;drag 30;end 150;");
    // Lua stored the event in a global and reads it after the gesture is over, so it must own a
    // copy. A reference to the finger's data would dangle here.
    lua.DoString("keptY = kept.position.y");  // the finger's own data is gone by now
    EXPECT_EQ(lua.GetGlobal<float>("keptY"), 200.0f);
    EXPECT_EQ(earlier, 0);

    // A null object is refused with one log line, and the empty callbacks are never reached.
    UI::DDrag::AddDragLister(nullptr, {}, {}, {});
    EXPECT_EQ(Logged("no object to listen to"), 1);
}

// The content is 2000 high in a list of 600, which leaves 1400 to scroll, so the movement below is
// not cut short by the list's limits.
TEST_F(DragWidgetsTest, ADraggableItemStillScrollsItsListAndLetsThePointerThroughWhileDragged) {
    GameObject* list = uievents::MakeGraphic(canvas, "List", 0, 0, 600, 600);
    GameObject* content = uievents::MakeRect(list, "Content", 0, 0, 600, 2000);
    auto* contentRect = static_cast<engine::RectTransform*>(content->transform());
    list->AddComponent<engine::ScrollRect>()->SetContent(contentRect);
    GameObject* item = uievents::MakeGraphic<UI::Empty4Raycast>(content, "Item", 50, 50, 400, 100);
    auto* handOver = item->AddComponent<UI::ScrollDrag>();
    std::vector<std::string> itemDrags;
    UI::DDrag::AddDragLister(
        item, [&itemDrags](engine::PointerEventData) { itemDrags.push_back("begin"); },
        [&itemDrags](engine::PointerEventData) { itemDrags.push_back("drag"); },
        [&itemDrags](engine::PointerEventData) { itemDrags.push_back("end"); });
    Frames(1);
    ASSERT_EQ(handOver->m_scrollRect.get(), list->GetComponent<engine::ScrollRect>());

    // The finger stays down over this frame so that the state in the middle of the drag can be
    // checked. The scroll counts from the move that began the drag: 250 - 150 = 100, and not 150
    // from the press.
    PointerInput::Down(0, {100, 100});
    PointerInput::Move(0, {100, 150});
    PointerInput::Move(0, {100, 250});
    Frames(1);
    EXPECT_EQ(contentRect->anchoredPosition(), Vector2(0, 100));
    EXPECT_FALSE(item->GetComponent<UI::Empty4Raycast>()->raycastTarget());
    // With its raycast target off the dragged item drops out of the hits, and the list's own
    // graphic is what remains.
    EXPECT_EQ(Hits({100, 250}), std::vector<std::string>{"List"});
    PointerInput::Up(0, {100, 250});
    Frames(1);
    EXPECT_TRUE(item->GetComponent<UI::Empty4Raycast>()->raycastTarget());
    EXPECT_FALSE(list->GetComponent<engine::ScrollRect>()->dragging());
    // The first move raises both begin and drag, and the second move one more drag. The item's
    // listeners hear all of them although the list scrolls as well.
    EXPECT_EQ(itemDrags, (std::vector<std::string>{"begin", "drag", "drag", "end"}));

    // Outside any scroll view the item says so and its drags go nowhere.
    GameObject* loose = uievents::MakeGraphic<UI::Empty4Raycast>(canvas, "Loose", 1000, 0, 200, 200);
    loose->AddComponent<UI::ScrollDrag>();
    Frames(1);
    EXPECT_EQ(Logged("ScrollDrag on Loose: no scroll view above it"), 1);
    Swipe({1100, 100}, {{1100, 150}});
    // Without a scroll view to hand over to, the item must still be touchable once the drag has
    // ended.
    EXPECT_TRUE(loose->GetComponent<UI::Empty4Raycast>()->raycastTarget());
}

// Two buttons overlap at (0, 0)-(200, 100); the front one's sprite is clear on its left
// half and opaque on its right half.
TEST_F(DragWidgetsTest, AnIrregularButtonLetsTouchesOnItsClearPixelsThroughToWhatLiesBehind) {
    int backClicks = 0;
    int frontClicks = 0;
    GameObject* back = uievents::MakeGraphic(canvas, "Back", 0, 0, 200, 100);
    back->AddComponent<engine::Button>()->onClick().AddListener(
        engine::Delegate<void()>([&backClicks] { ++backClicks; }));
    auto* texture = engine::NewObject<engine::Texture2D>(2, 1);
    // The two pixels are stretched over 200 units, so x = 50 falls on the clear one and x = 150 on
    // the opaque one.
    texture->SetPixels32({{255, 255, 255, 0}, {255, 255, 255, 255}});
    const auto makeFront = [&](const char* name, bool irregular) {
        GameObject* front = uievents::MakeRect(canvas, name, 0, 0, 200, 100);
        // The object is built while inactive, so the flag is already set when it is activated. The
        // threshold is checked right after that, with no frame in between.
        front->SetActive(false);
        front->AddComponent<engine::Image>()->SetSprite(engine::NewObject<engine::Sprite>(texture));
        front->AddComponent<engine::Button>()->onClick().AddListener(
            engine::Delegate<void()>([&frontClicks] { ++frontClicks; }));
        front->AddComponent<UI::IrregularButton>()->IrregularityButton = irregular;
        front->SetActive(true);
        return front;
    };

    GameObject* front = makeFront("Front", true);
    EXPECT_FLOAT_EQ(front->GetComponent<engine::Image>()->alphaHitTestMinimumThreshold(), 0.1f);
    uievents::Tap({50, 50});
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 0);
    uievents::Tap({150, 50});
    EXPECT_EQ(frontClicks, 1);

    // The first button is destroyed at once, so the next tap can meet only the plain one and the
    // back one. The plain button takes the tap on its clear half, and backClicks stays at 1.
    engine::Object::DestroyImmediate(front);
    makeFront("Plain", false);
    uievents::Tap({50, 50});
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 2);
}

}  // namespace
}  // namespace uitest
