// The tutorial guide: where a check group's guide starts, the guide panel's layout of a
// step, the hole masks, clicks and the steps after them, and the touch panel.

#include <gmock/gmock.h>

#include "config/tables/CSVGuideConfig.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/PointerInput.h"
#include "platform/lua/Lua.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/GuideManager.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;
using UI::GuideManager;
using UI::GuidePanel;

// Drives the guide manager singleton and its panel with table rows built in Lua, then checks where
// a step puts its parts and what a click leads to. Steps() registers the rows and LoadPanel()
// starts the UI, hands over the Lua `guide` table and waits until both panels exist. After that a
// test starts a step with SetGuideId or a group with SetGuideInfo and reads the panel's state. The
// Lua stubs append to `calls`, which LuaCalls() reads back in order. As the manager outlives a
// test, TearDown has to undo whatever a test left in it.
class GuideTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Screen::SetResolution(1080, 1920, true);
        // Step starts from a real row of the game's table, so a test names just the cells it cares
        // about. GuideType is set to 0 before the test's cells are laid over the copy, so a test
        // can still override it. The FinishCurGuide stub records "never", which would show up in
        // LuaCalls() if it ran.
        lua.DoString("sample = dofile('" GAME_SOURCE_DIR
                     "/content/tables/CSVGuideConfig.lua')[2]\n"
                     R"(
            calls = {}
            function Step(cells)
                local row = {}
                for k, v in pairs(sample) do row[k] = v end
                row.GuideType = 0
                for k, v in pairs(cells) do row[k] = v end
                return row
            end
            guide = {}
            function guide.CSSetGuideId(self, id) calls[#calls + 1] = "set " .. id end
            function guide.ClickArea(self) calls[#calls + 1] = "click" end
            function guide.SendFinish(self, id) calls[#calls + 1] = "finish " .. id end
            function guide.FinishCurGuide(self) calls[#calls + 1] = "never" end)");
    }

    // The manager's Lua handles point into this fixture's `lua` state, which is destroyed after
    // TearDown, so they are dropped while the state still exists. The continue flag is reset too,
    // because a flag left on would keep SetGuideInfo from starting a group in the next test.
    void TearDown() override {
        Guide().m_panel = nullptr;
        Guide().m_touchPanel = nullptr;
        Guide().guidePanelLua = {};
        Guide().m_LuaSetGuideId = {};
        Guide().onClickArea = {};
        Guide().sendFinish = {};
        Guide().finishGuide = {};
        Guide().SetContinue(false);
        Guide().Clear();
        UiTest::TearDown();
    }

    // Steps as Lua cells over a sample screen-guide row ("{ ID = 1, ... }, ...").
    void Steps(const std::string& cells) {
        // Rows are keyed by their ID cell: a repeated ID replaces the earlier row, and cells
        // without an ID raise a Lua error. Step comes from SetUp.
        lua.DoString("steps = {} for _, cells in ipairs({" + cells + "}) do steps[cells.ID] = Step(cells) end");
        game::CSV::CSVGuideConfig::InitConfig(lua.GetGlobal<lua::Table>("steps"));
    }

    GuideManager& Guide() { return GuideManager::Instance(); }

    // Call it after any change to the `guide` stubs the test relies on. The wait uses EXPECT
    // because ASSERT cannot be used in a function that returns a value, so after a timeout the
    // test goes on and the result may be null.
    GuidePanel* LoadPanel() {
        StartUi();
        Guide().SetLuaTable(lua.GetGlobal<lua::Table>("guide"));
        Guide().InitGuidePanel();
        EXPECT_TRUE(PumpUntil([&] { return Guide().Panel() != nullptr && Guide().TouchPanel() != nullptr; }));
        return Guide().Panel();
    }

    // Stops at the first empty slot and reads ten entries at most. The longest list expected here
    // has eight, so a longer sequence needs a higher limit or its tail goes unseen.
    std::vector<std::string> LuaCalls() {
        std::vector<std::string> calls;
        const auto table = lua.GetGlobal<lua::Table>("calls");
        for (int i = 1; i <= 10; ++i) {
            auto call = table.Get<std::optional<std::string>>(i);
            if (!call) break;
            calls.push_back(*call);
        }
        return calls;
    }

    lua::State lua;
};

TEST_F(GuideTest, AGroupResumesAfterItsReachedStepOrStartsAtItsFirst) {
    // The ids jump from 701 to 705, so adding one to the reached id would not find the next step.
    Steps(
        "{ ID = 700, Check = 7, Order = 1, NextID = 701 }, { ID = 701, Check = 7, Order = 2, NextID = 705 },"
        "{ ID = 705, Check = 7, Order = 3, NextID = 0 }");
    GuidePanel* panel = LoadPanel();
    Guide().AddGuideId(701);
    Guide().AddGuideId(701);
    // The repeated 701 is kept once and 999, which has no row, is not kept, which leaves one
    // reached step.
    Guide().AddGuideId(999);
    EXPECT_EQ(Guide().guides.size(), 1u);

    Guide().SetGuideInfo(7);
    EXPECT_EQ(Guide().CurGuideId, 705);
    EXPECT_EQ(panel->GetCurGuideId(), 705);
    EXPECT_GT(Guide().guideStartTime, 0);
    EXPECT_THAT(LuaCalls(), ElementsAre("set 705"));
    EXPECT_FALSE(Guide().IsGuiding()) << "showing is left to the scripts";

    Guide().Clear();
    // Step 705 has NextID 0, so nothing is left to resume at and the group falls back to 700, its
    // lowest Order.
    Guide().AddGuideId(705);
    Guide().SetGuideInfo(7);
    EXPECT_EQ(panel->GetCurGuideId(), 700) << "a finished group starts again";
}

TEST_F(GuideTest, WhileTheGuideContinuesOrForAnUnknownGroupNothingStarts) {
    Steps("{ ID = 700, Check = 7, Order = 1 }");
    GuidePanel* panel = LoadPanel();
    // Group 7 has a row here, so the flag alone holds it back. Group 8 is then tried with the flag
    // off and fails for want of a row. The panel's id stays 0, its value before a step is loaded.
    Guide().SetContinue(true);
    Guide().SetGuideInfo(7);
    EXPECT_EQ(panel->GetCurGuideId(), 0);
    Guide().SetContinue(false);
    Guide().SetGuideInfo(8);
    EXPECT_EQ(panel->GetCurGuideId(), 0);
    EXPECT_TRUE(LuaCalls().empty());
}

TEST_F(GuideTest, ThePanelTakesTheUIAreaCappedAt1420By2596) {
    GuidePanel* first = LoadPanel();
    // 1080 by 1920 is below the cap on both sides, so the panel takes the area's size unchanged.
    EXPECT_EQ(static_cast<engine::RectTransform*>(first->transform())->sizeDelta(), engine::Vector2(1080, 1920));
    EXPECT_EQ(first->transform()->parent()->gameObject()->name(), "GuideLayer");
    EXPECT_FALSE(first->contentObj()->activeSelf());

    static_cast<engine::RectTransform*>(uiRoot->transform()->parent())->SetSizeDelta({1600, 2800});
    // Without this reset the wait below would be satisfied at once by the first panel, whose size
    // was taken before the area grew. At 1600 by 2800 both sides exceed the cap, so both are cut.
    Guide().m_panel = nullptr;
    Guide().InitGuidePanel();
    ASSERT_TRUE(PumpUntil([&] { return Guide().Panel() != nullptr; }));
    EXPECT_EQ(static_cast<engine::RectTransform*>(Guide().Panel()->transform())->sizeDelta(),
              engine::Vector2(1420, 2596));
}

TEST_F(GuideTest, ACenterStepPlacesTheAreaAndPutsTheBoxLeftEdgeOnIt) {
    Steps(
        "{ ID = 1, ShowType = 5, HollowType = 1, ViewType = 0, HollowOffsetX = 0, HollowOffsetY = -300,"
        "  HollowOutSizeX = 200, HollowOutSizeY = 120, RoleShifting = {}, Role = 0, ShowFinger = 1 }");
    GuidePanel* panel = LoadPanel();
    Guide().SetGuideId(1);
    EXPECT_TRUE(Guide().IsGuiding());
    engine::RectTransform* area = panel->clickArea();
    EXPECT_EQ(area->localPosition(), engine::Vector3(0, -300, 0));
    EXPECT_EQ(area->sizeDelta(), engine::Vector2(200, 120));
    engine::RectTransform* box = panel->dialogBg();
    const engine::Vector2 boxSize = box->rect().size();
    // The area is 200 wide around x = 0, so its left edge is at -100, and the box's left edge must
    // match. Its top edge is at -300 + 60 = -240, and the box's bottom edge sits 3 units above
    // that, at -237. The box's own size is read from its rect, so the check holds whatever the
    // prefab's size.
    EXPECT_EQ(box->localPosition().x - boxSize.x / 2, -100.0f);
    EXPECT_EQ(box->localPosition().y, -300 + 60 + boxSize.y / 2 + 3);
    // A step with a hole shows the mask parent and hides the plain background; the ShowType 2 step
    // in a later test does the reverse.
    EXPECT_TRUE(panel->maskParObj()->activeSelf());
    EXPECT_FALSE(panel->bgObj()->activeSelf());
}

TEST_F(GuideTest, UpToAFingerStepTheScriptsFrameTheirComponentBeyondItTheRowPlacesTheArea) {
    // The stubs below build Vector3 and Vector2 values, which this state has once the bindings are
    // applied.
    lua::Bindings::ApplyAll(lua);
    lua.DoString(R"(
        function guide.GetComponentPos(self, id, path) return Vector3.New(120, -40, 0) end
        function guide.GetComponentSize(self, id, path) return Vector2.New(300, 90) end)");
    // Both rows share ViewType and HollowParam, so the ShowType decides the source: 4 takes
    // position and size from the Lua stubs, 5 takes them from its own offset and size cells
    // although the same stubs are present.
    Steps(
        "{ ID = 4, ShowType = 4, ViewType = 1, HollowParam = 'btn_go', RoleShifting = {}, Role = 0, ShowFinger = 1 },"
        "{ ID = 5, ShowType = 5, ViewType = 1, HollowParam = 'btn_go', HollowOffsetX = 0, HollowOffsetY = -300,"
        "  HollowOutSizeX = 200, HollowOutSizeY = 120, RoleShifting = {}, Role = 0, ShowFinger = 1 }");
    GuidePanel* panel = LoadPanel();
    struct Case {
        int32_t id;
        engine::Vector3 at;
        engine::Vector2 size;
    };
    for (const Case& c : {Case{4, {120, -40, 0}, {300, 90}}, Case{5, {0, -300, 0}, {200, 120}}}) {
        SCOPED_TRACE(c.id);
        Guide().SetGuideId(c.id);
        EXPECT_EQ(panel->clickArea()->localPosition(), c.at);
        EXPECT_EQ(panel->clickArea()->sizeDelta(), c.size);
    }
}

TEST_F(GuideTest, AMaskStepCatchesTheWholeScreenAndShiftsTheBoxTwice) {
    Steps("{ ID = 1, ShowType = 2, RoleShifting = { 40, 100 }, Role = 0 }");
    GuidePanel* panel = LoadPanel();
    Guide().SetGuideId(1);
    // The row's shift of (40, 100) is applied two times, giving 2 * 40 = 80 and 2 * 100 = 200.
    EXPECT_EQ(panel->dialogBg()->localPosition(), engine::Vector3(80, 200, 0));
    // The row gives no area of its own here; the click area covers the 1080 by 1920 set in SetUp.
    EXPECT_EQ(panel->clickArea()->sizeDelta(), engine::Vector2(1080, 1920));
    EXPECT_TRUE(panel->bgObj()->activeSelf());
    EXPECT_FALSE(panel->maskParObj()->activeSelf());
}

TEST_F(GuideTest, TheEdgeOffsetIsTheMarginOfAWideScreenInTheStandardFrame) {
    GuidePanel* panel = LoadPanel();
    struct Case {
        int32_t width, height;
        float offset;
    };
    // Width over height is 0.6 in the first case, above the 0.5625 of 1080 by 1920, and that case
    // has a margin. The last one is narrower, about 0.43, and must answer 0 rather than a negative
    // offset.
    for (const Case& c : {Case{1440, 2400, 46.0f}, Case{1080, 1920, 0.0f}, Case{1080, 2520, 0.0f}}) {
        engine::Screen::SetResolution(c.width, c.height, true);
        EXPECT_NEAR(panel->GetEdgeOffset(), c.offset, 1e-3f) << c.width << "x" << c.height;
    }
}

TEST_F(GuideTest, TheHoleOpensToTheCanvasAndShrinksToTheAreaWithinASecond) {
    Steps(
        "{ ID = 1, ShowType = 5, HollowType = 1, ViewType = 0, HollowOffsetX = 0, HollowOffsetY = 0,"
        "  HollowOutSizeX = 200, HollowOutSizeY = 120, HollowShape = 1, Role = 0 }");
    GuidePanel* panel = LoadPanel();
    Guide().SetGuideId(1);
    UI::RectGuidamceController* hole = panel->rectMask();
    // The offsets are half sizes. The hole starts at no less than half the canvas, 1080 / 2 = 540
    // and 1920 / 2 = 960, so nothing is covered at first, and it heads for half the area, 200 / 2
    // = 100 and 120 / 2 = 60.
    EXPECT_GE(hole->_currentOffsetX, 540.0f);
    EXPECT_GE(hole->_currentOffsetY, 960.0f);
    EXPECT_NEAR(hole->_targetOffsetX, 100.0f, 1e-3f);
    EXPECT_NEAR(hole->_targetOffsetY, 60.0f, 1e-3f);
    Frames(60);
    // The tolerance of one unit allows for a shrink that is still closing in on its target.
    EXPECT_NEAR(hole->_currentOffsetX, 100.0f, 1.0f);
    EXPECT_NEAR(hole->_currentOffsetY, 60.0f, 1.0f);
    EXPECT_EQ(hole->_material->GetFloat("_SliderX"), hole->_currentOffsetX);
    // The slider values are written to the material, so the hole needs one of its own: on the
    // shared default they would reach other graphics drawn with it.
    EXPECT_NE(hole->_material, engine::Graphic::defaultGraphicMaterial());
}

TEST_F(GuideTest, TheNextIdDecidesWhetherTheBlockerStaysAfterTheGuide) {
    for (int32_t next : {-1, 0}) {
        Steps("{ ID = 1, ShowType = 3, NextID = " + std::to_string(next) +
              ", ServerSave = 1, ResponseType = 0, Role = 0 }");
        // The UI is started in the first round and the same panel serves the second, so the
        // blocker's state also has to change from shown to hidden on one panel.
        GuidePanel* panel = Guide().Panel() ? Guide().Panel() : LoadPanel();
        Guide().SetGuideId(1);
        panel->ClickAreaBtn();
        EXPECT_EQ(panel->MaskGo()->activeSelf(), next == -1) << next;
        EXPECT_FALSE(panel->GetState());
        EXPECT_FALSE(Guide().IsGuiding());
    }
    // `calls` is not emptied between the rounds, so the list holds both.
    EXPECT_THAT(LuaCalls(), ElementsAre("set 1", "finish 1", "set 1", "finish 1"));
}

TEST_F(GuideTest, ResponsesLoadTheNextStepWithoutShowingItOrCallLuaFirst) {
    // Response types 9 and 46 stop after loading the next step, while step 3 goes on to show step
    // 4. Step 3 also has CallLua set, so its click reaches the scripts before the next id is set.
    Steps(
        "{ ID = 1, ShowType = 3, NextID = 2, ResponseType = 9, Role = 0 },"
        "{ ID = 2, ShowType = 3, NextID = 3, ResponseType = 46, Role = 0 },"
        "{ ID = 3, ShowType = 3, NextID = 4, ResponseType = 77, CallLua = 1, Role = 0 },"
        "{ ID = 4, ShowType = 3, NextID = 0, ResponseType = 0, Role = 0 }");
    GuidePanel* panel = LoadPanel();
    for (int32_t step : {1, 2}) {
        Guide().SetGuideId(step);
        panel->ClickAreaBtn();
        EXPECT_EQ(panel->GetCurGuideId(), step + 1);
        EXPECT_FALSE(Guide().IsGuiding()) << "loaded, not shown";
    }
    Guide().SetGuideId(3);
    panel->ClickAreaBtn();
    EXPECT_EQ(panel->GetCurGuideId(), 4);
    EXPECT_TRUE(Guide().IsGuiding());
    // "set 2" and "set 3" appear twice: the click on the step before loads the id, then the test's
    // own SetGuideId sets it again. For step 3 the order is the point: the click and the finish
    // reach Lua before "set 4".
    EXPECT_THAT(LuaCalls(), ElementsAre("set 1", "set 2", "set 2", "set 3", "set 3", "click", "finish 3", "set 4"));
}

TEST_F(GuideTest, AStepNamingAScreenChildKeepsItsClickAreaAndIsShown) {
    // Rows 1 and 3 differ, besides the ID, in HollowParam alone: "12;btn_ok" has a part before the
    // semicolon and "btn_ok" has none. The warning thus follows from the form of the parameter,
    // not from HollowType.
    Steps(
        "{ ID = 1, ShowType = 5, ViewType = 0, HollowType = 3, HollowParam = '12;btn_ok', HollowOffsetX = 10,"
        "  HollowOffsetY = -300, HollowOutSizeX = 200, HollowOutSizeY = 120, RoleShifting = {}, Role = 0 },"
        "{ ID = 2, ShowType = 5, ViewType = 0, HollowType = 4, HollowParam = '1;btn_ok', HollowOffsetX = 10,"
        "  HollowOffsetY = -300, HollowOutSizeX = 200, HollowOutSizeY = 120, RoleShifting = {}, Role = 0 },"
        "{ ID = 3, ShowType = 5, ViewType = 0, HollowType = 3, HollowParam = 'btn_ok', HollowOffsetX = 10,"
        "  HollowOffsetY = -300, HollowOutSizeX = 200, HollowOutSizeY = 120, RoleShifting = {}, Role = 0 }");
    GuidePanel* panel = LoadPanel();
    for (const int32_t step : {1, 2, 3}) {
        SCOPED_TRACE(step);
        // Empties the log so that the count below belongs to this step alone.
        ClearLog();
        Guide().SetGuideId(step);
        EXPECT_EQ(Logged("btn_ok", engine::LogType::Warning), step == 3 ? 0 : 1);
        EXPECT_TRUE(Guide().IsGuiding());
        EXPECT_TRUE(panel->GetState());
        EXPECT_TRUE(panel->contentObj()->activeSelf());
        // The warning does not stop the step: the area still comes from the row's offset and size
        // cells.
        EXPECT_EQ(panel->clickArea()->localPosition(), engine::Vector3(10, -300, 0));
        EXPECT_EQ(panel->clickArea()->sizeDelta(), engine::Vector2(200, 120));
    }
}

TEST_F(GuideTest, AStepNamingAMissingNextStepIsLoggedAndEndsTheGuide) {
    Steps("{ ID = 2, ShowType = 3, NextID = 99, ResponseType = 0, Role = 0 }");
    GuidePanel* panel = LoadPanel();
    Guide().SetGuideId(2);
    panel->ClickAreaBtn();
    EXPECT_EQ(Logged("Guide 2: the step 99 has no row"), 1);
    EXPECT_FALSE(Guide().IsGuiding());
    EXPECT_FALSE(panel->GetState());
    // Runs one more frame with the guide ended and its next step absent, so the panels' updates go
    // through that state as well.
    Frame();
}

TEST_F(GuideTest, FinishGuideFetchesItsFunctionOnceAndNeverCallsIt) {
    LoadPanel();
    Guide().FinishGuide();
    const lua::Function fetched = Guide().finishGuide;
    EXPECT_TRUE(fetched);
    // With the Lua field gone, a second lookup would find nil, so a handle that is still set shows
    // the first one was kept.
    lua.DoString("guide.FinishCurGuide = nil");
    Guide().FinishGuide();
    EXPECT_TRUE(Guide().finishGuide);
    EXPECT_TRUE(LuaCalls().empty());
}

TEST_F(GuideTest, APressPlaysTheTouchEffectOnceAndTheHandEffectGoesWhereLuaPointsIt) {
    LoadPanel();
    UI::UITouchPanel* touch = Guide().TouchPanel();
    engine::ParticleSystem* effect = touch->m_dragEffect ? touch->m_dragEffect.get() : nullptr;
    // The hand ends up at (250, 150), 50 less than the given point on each axis.
    Guide().TouchPanelShowGuide(true, 300, 200);
    engine::GameObject* hand = touch->m_handEffect->gameObject();
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_EQ(hand->transform()->localPosition(), engine::Vector3(250, 150, 0));

    engine::PointerInput::Down(0, {500, 900});
    Frame();
    // Read again after the press, since the effect may not exist before one.
    effect = touch->m_dragEffect.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_FALSE(touch->m_isUp);
    EXPECT_FALSE(hand->activeSelf());
    // Stopped by hand so that a replay would be noticed: a panel that played the effect on each
    // held frame would have it running again three frames later.
    effect->Stop();
    Frames(3);
    EXPECT_FALSE(effect->isPlaying()) << "a held press plays it once";

    engine::PointerInput::Down(1, {600, 900});
    Frame();
    EXPECT_TRUE(touch->m_isUp) << "a second finger resets the panel";
    // Finger 0 has been down all along. Lifting finger 1 brings the count back to one while the
    // panel is in its reset state, so the effect plays again without a new touch.
    engine::PointerInput::Up(1, {600, 900});
    Frames(2);
    EXPECT_TRUE(effect->isPlaying()) << "the single finger left counts as a new press";
}

}  // namespace
}  // namespace uitest
