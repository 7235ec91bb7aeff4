// The screens' small wrappers: a panel dragged within its reach, the edge markers of a
// scrolled strip, and a toggle bound to a callback.

#include <vector>

#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/PointerInput.h"
#include "platform/lua/Bindings.h"
#include "platform/lua/Lua.h"
#include "tests/ui/UiFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/framework/UIBaseGiftCheck.h"
#include "ui/framework/UIDragable.h"
#include "ui/framework/UIToggleCommon.h"

namespace uitest {
namespace {

// Pins the display to 1920 x 1080, since the expected reaches are worked out from that size.
// StartUi is not called: each test makes its own small hierarchy.
class ScreenWrappersTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Screen::SetResolution(1920, 1080, true);
    }
    void TearDown() override {
        // The resolution is static state shared by the whole test program, so it is put back
        // before another test can see it.
        engine::Screen::Reset();
        UiTest::TearDown();
    }

    // A panel of the size on a large area of its own canvas at the screen's origin.
    static UI::UIDragable* Panel(engine::Vector2 size) {
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("DragCanvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* area = engine::GameObject::Create<engine::RectTransform>("Area");
        area->transform()->SetParent(canvas->transform(), false);
        // Far larger than the panels and the display, so a reach measured against the parent would
        // not give the expected 100 or 0.
        static_cast<engine::RectTransform*>(area->transform())->SetSizeDelta({8000.0f, 8000.0f});
        engine::GameObject* panel = engine::GameObject::Create<engine::RectTransform>("Panel");
        auto* rect = static_cast<engine::RectTransform*>(panel->transform());
        rect->SetParent(area->transform(), false);
        rect->SetSizeDelta(size);
        panel->AddComponent<engine::Image>();
        return panel->AddComponent<UI::UIDragable>();
    }

    // Presses at (10, 10), then moves through the points, one frame each, and lifts.
    static std::vector<engine::Vector2> DragThrough(UI::UIDragable* panel, const std::vector<engine::Vector2>& points) {
        // One position per point, read after that point's frame and before the lift. `points` must
        // not be empty, because the lift uses its last element.
        std::vector<engine::Vector2> positions;
        engine::PointerInput::Down(0, {10.0f, 10.0f});
        Frame();
        for (engine::Vector2 point : points) {
            engine::PointerInput::Move(0, point);
            Frame();
            positions.push_back(static_cast<engine::RectTransform*>(panel->transform())->anchoredPosition());
        }
        // Lifting at the last point adds no movement, and the frame after it ends this drag before
        // a caller starts another.
        engine::PointerInput::Up(0, points.back());
        Frame();
        return positions;
    }
};

TEST_F(ScreenWrappersTest, APanelFollowsThePointerFromWhereItWasGrabbedAndStopsAtItsReach) {
    // 1280 x 2120 against a display of 1920 x 1080 reaches 100 each way.
    UI::UIDragable* panel = Panel({1280.0f, 2120.0f});
    Frame();
    EXPECT_EQ(panel->MaxOffset(), engine::Vector2(100.0f, 100.0f));
    // The first move only starts the drag, so the panel is grabbed at (30, 10): going on to (80,
    // 40) moves it by (50, 30). The far points are held to 100 each way.
    const std::vector<engine::Vector2> moved =
        DragThrough(panel, {{30.0f, 10.0f}, {80.0f, 40.0f}, {2000.0f, 2000.0f}, {-2000.0f, -2000.0f}});
    EXPECT_EQ(moved, (std::vector<engine::Vector2>{{0, 0}, {50, 30}, {100, 100}, {-100, -100}}));
    // The panel was left at (-100, -100). From the grab at (30, 10) the pointer goes 50 to the
    // right, so x becomes -50 and y stays.
    EXPECT_EQ(DragThrough(panel, {{30.0f, 10.0f}, {80.0f, 10.0f}}),
              (std::vector<engine::Vector2>{{-100, -100}, {-50, -100}}))
        << "a new drag grabs the panel where it stands";
}

// The panel's width is measured against the display's height and its height against the width.
// 1080 - 1080 and 1920 - 1920 leave no reach, while 1280 x 2120 has (1280 - 1080) / 2 = 100 and
// (2120 - 1920) / 2 = 100.
TEST_F(ScreenWrappersTest, APanelOfTheDisplaysSizeInTheCrossedSenseCannotMove) {
    UI::UIDragable* panel = Panel({1080.0f, 1920.0f});
    Frame();
    EXPECT_EQ(panel->MaxOffset(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(DragThrough(panel, {{30.0f, 10.0f}, {300.0f, -200.0f}}), (std::vector<engine::Vector2>{{0, 0}, {0, 0}}));
}

TEST_F(ScreenWrappersTest, TheEdgeMarkersShowWhileTheirReferencesLieBeyondTheObject) {
    // The entry starting with a colon puts its component on the strip itself; its object fields
    // name the children used as markers and references.
    engine::Transform* strip = uibattletest::BuildPartTree(
        "strip", {"left:Image", "right:Image", "leftPos", "rightPos",
                  ":UIBaseGiftCheck={\"smallIcon_Left\": {\"object\": \"left\"}, \"smallIcon_Right\": {\"object\": "
                  "\"right\"}, \"smallIcon_Left_Pos\": {\"object\": \"leftPos\"}, \"smallIcon_Right_Pos\": "
                  "{\"object\": \"rightPos\"}}"});
    auto* check = strip->GetComponent<UI::UIBaseGiftCheck>();
    const auto shown = [&](const char* marker) { return strip->Find(marker)->gameObject()->activeSelf(); };
    const auto place = [&](const char* node, float x) { strip->Find(node)->SetLocalPosition({x, 0.0f, 0.0f}); };
    Frame();
    EXPECT_FALSE(shown("left"));
    EXPECT_FALSE(shown("right"));

    // left reference x, right reference x, left shown, right shown.
    struct Case {
        float left, right;
        bool leftShown, rightShown;
    };
    check->SetIsCheck(true);
    // The left marker shows for a left reference above x = 0, the right one for a right reference
    // below it, so 10 for both shows only the left. Exactly 0 shows neither.
    for (const Case& c : std::vector<Case>{{10, 10, true, false}, {-10, -10, false, true}, {0, 0, false, false}}) {
        place("leftPos", c.left);
        place("rightPos", c.right);
        Frame();
        EXPECT_EQ(shown("left"), c.leftShown) << c.left;
        EXPECT_EQ(shown("right"), c.rightShown) << c.right;
    }
    place("rightPos", -10);
    Frame();
    // The right reference stays at -10, which showed its marker in the second row, so the hiding
    // below comes from the switch.
    check->SetIsCheck(false);
    Frame();
    EXPECT_FALSE(shown("right")) << "no longer checking hides both";
}

TEST_F(ScreenWrappersTest, AScriptSwitchesTheEdgeCheckOnAndOff) {
    engine::Transform* strip = uibattletest::BuildPartTree(
        "strip", {"left:Image", "right:Image", "leftPos", "rightPos",
                  ":UIBaseGiftCheck={\"smallIcon_Left\": {\"object\": \"left\"}, \"smallIcon_Right\": {\"object\": "
                  "\"right\"}, \"smallIcon_Left_Pos\": {\"object\": \"leftPos\"}, \"smallIcon_Right_Pos\": "
                  "{\"object\": \"rightPos\"}}"});
    strip->Find("leftPos")->SetLocalPosition({10.0f, 0.0f, 0.0f});
    Frame();
    lua::State lua;
    lua::Bindings::ApplyAll(lua);
    lua.SetGlobal("check", strip->GetComponent<UI::UIBaseGiftCheck>());
    lua.DoString("check:SetIsCheck(true)");
    Frame();
    EXPECT_TRUE(strip->Find("left")->gameObject()->activeSelf());
    // No frame runs before the next check: switching off hides the marker within the call itself.
    lua.DoString("check:SetIsCheck(false)");
    EXPECT_FALSE(strip->Find("left")->gameObject()->activeSelf());
}

TEST_F(ScreenWrappersTest, SetIsOnRunsTheCallbackOnceWithTheRequestedStateWhateverTheToggleShows) {
    auto* toggle = engine::GameObject::Create<engine::RectTransform>("toggle")->AddComponent<engine::Toggle>();
    std::vector<bool> calls;
    auto wrapper = std::make_unique<UI::UIToggleCommon>(toggle, [&](bool on) { calls.push_back(on); });
    // The toggle already shows true, so the wrapper must call back for a request that changes
    // nothing. The false after it is a real change and must still call back only once.
    toggle->SetIsOnWithoutNotify(true);
    wrapper->SetIsOn(true);
    wrapper->SetIsOn(false);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle->isOn());

    // The toggle stands at false, so setting it to true is a real change that would reach a
    // callback still attached.
    wrapper.reset();
    toggle->SetIsOn(true);
    EXPECT_EQ(calls.size(), 2u) << "a wrapper gone has left the toggle's event";

    UI::UIToggleCommon orphan(toggle, [&](bool on) { calls.push_back(on); });
    engine::Object::DestroyImmediate(toggle->gameObject());
    orphan.SetIsOn(false);
    EXPECT_EQ(calls.size(), 2u) << "nothing once the toggle is gone";
}

}  // namespace
}  // namespace uitest
