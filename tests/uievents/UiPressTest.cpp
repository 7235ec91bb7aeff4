// A script's press of a named UI object goes through the event system as a tap, and is
// refused, with the reason, where a tap would not reach it; a vertical layout keeps the
// rows a screen makes from one template apart, so each can be pressed.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/UiPress.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"
#include "tests/device/DeviceFixture.h"
#include "tests/uievents/UiScene.h"

namespace uievents {
namespace {

using engine::GameObject;
using engine::UiPress;
using Events = std::vector<std::string>;

// Presses children of a panel by path and compares either the events they record or the reason for
// a refusal. An accepted press only queues input, so a frame has to run before the recorders write
// anything. Press does both steps and returns one string, which lets a test check success and
// refusal in the same way. Refusals name screen positions, which are the panel's offset of (100,
// 100) plus the child's position and half its size.
class UiPressTest : public devicetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas("Canvas");
        // The panel has no graphic, so it never takes a hit in place of its children.
        panel = MakeRect(canvas, "panel", 100, 100, 600, 400);
    }

    GameObject* Pressable(GameObject* parent, const std::string& name, float x, float y) {
        GameObject* object = MakeGraphic(parent, name, x, y, 100, 40);
        object->AddComponent<PressRecorder>(events);
        return object;
    }
    // What `path` under the panel gets from a press and the next frame, or the refusal.
    std::string Press(const std::string& path) {
        events.clear();
        std::string why;
        // A refusal returns before the frame, so the scene, including any pending layout, stays as
        // it was.
        if (!UiPress::PressChild(panel, path, why)) return why;
        engine::Engine::Frame(0.02f);
        std::string got;
        for (const std::string& event : events) got += (got.empty() ? "" : " ") + event;
        return got;
    }

    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    Events events;
};

TEST_F(UiPressTest, APressIsATapInTheMiddleOfTheChildReadInTheNextFrame) {
    GameObject* button = Pressable(panel, "btn", 300, 200);
    // The label covers the whole button and has no handler, so the tap hits the label and its
    // events climb to the button.
    MakeGraphic(button, "label", 0, 0, 100, 40);
    std::string why;
    ASSERT_TRUE(UiPress::PressChild(panel, "btn", why));
    EXPECT_TRUE(events.empty()) << "nothing happens before the frame reads the input";
    engine::Engine::Frame(0.02f);
    EXPECT_EQ(events, (Events{"btn:enter", "btn:down", "btn:up", "btn:click", "btn:exit"}))
        << "a hit on the child's own label still presses the child";
}

TEST_F(UiPressTest, APressIsRefusedWhereATapWouldNotReachTheChild) {
    Pressable(panel, "btn", 300, 200);
    Pressable(panel, "hidden", 0, 0)->SetActive(false);
    MakeRect(panel, "frame", 0, 300, 100, 40);
    Pressable(panel, "under", 100, 0);
    MakeGraphic(panel, "cover", 100, 0, 100, 40);
    EXPECT_EQ(Press("missing"), "panel has no child \"missing\"");
    EXPECT_EQ(Press("hidden"), "panel/hidden is not shown");
    // The frame starts at (100, 400) on the screen and measures 100 by 40, so its middle is (150,
    // 420). It has no graphic to hit there.
    EXPECT_EQ(Press("frame"), "panel/frame takes no tap at (150, 420)");
    // The cover is a later sibling with the same rectangle, so it lies in front and is the one
    // named.
    EXPECT_EQ(Press("under"), "panel/under is covered at (250, 120) by cover");
    EXPECT_EQ(Press("btn"), "btn:enter btn:down btn:up btn:click btn:exit");
}

TEST_F(UiPressTest, AVerticalLayoutStacksTheShownRowsSoEachTakesItsOwnPress) {
    GameObject* list = MakeRect(panel, "list", 0, 300, 100, 40);
    list->AddComponent<engine::VerticalLayoutGroup>()->SetSpacing(10);
    Pressable(list, "template", 0, 0)->SetActive(false);
    for (const char* name : {"row0", "row1", "row2"}) Pressable(list, name, 0, 0);
    // No frame has run yet, so the layout has not placed the rows: all three share one spot, with
    // the last one in front.
    EXPECT_EQ(Press("list/row0"), "panel/list/row0 is covered at (150, 420) by row2") << "copies stand on each other";
    // The refused press ran no frame, so this one is needed to let the layout spread the rows.
    engine::Engine::Frame(0.02f);
    EXPECT_EQ(Press("list/row0"), "row0:enter row0:down row0:up row0:click row0:exit");
    EXPECT_EQ(Press("list/row2"), "row2:enter row2:down row2:up row2:click row2:exit");
    auto y = [&](const char* path) {
        return static_cast<engine::RectTransform*>(panel->transform()->Find(path))->anchoredPosition().y;
    };
    // A row's height of 40 plus the spacing of 10 makes a step of 50, so row1 is at -50 and row2
    // at -100. The hidden template takes up no step, or row1 would already be at -100.
    EXPECT_EQ(y("list/row1"), -50.0f);
    EXPECT_EQ(y("list/row2"), -100.0f);
    EXPECT_EQ(y("list/template"), 0.0f) << "a hidden row is not placed";
}

}  // namespace
}  // namespace uievents
