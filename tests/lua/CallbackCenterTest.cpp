/*
 * Checks that calls made on a shared C++ event center reach the Lua functions which a script
 * stored in its fields. The fixture's script fills seven fields with recorders, which append their
 * name and arguments as one text to the global table seen, and gives onPlayPlot a function that
 * runs the action it receives. A test then makes calls on the center and compares the texts it
 * gets from Seen().
 */
#include "core/lua/CSCalLuaEventCenter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "tests/lua/ScriptFixture.h"

#include <string>
#include <vector>

namespace {

using game::Gameplay::CSCalLuaEventCenter;
using luatest::ScriptTest;

// The center outlives each test's Lua state: its fields are emptied around each test.
void EmptyFields(CSCalLuaEventCenter& c) {
// GAME_LUA_CALLBACKS applies this macro to the entries of its list, so a field added to that list
// is emptied here too.
#define GAME_LUA_CALLBACK_EMPTY(name, signature) c.name = nullptr;
    GAME_LUA_CALLBACKS(GAME_LUA_CALLBACK_EMPTY)
#undef GAME_LUA_CALLBACK_EMPTY
}

// Every assignment below records the arguments as one text.
class CallbackCenter : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        EmptyFields(center());
        // The recorder counts with select('#', ...), which includes nil arguments, and the extra
        // parentheses around select(i, ...) cut its results down to one value.
        Start(R"(
            seen = {}
            local function record(name)
                return function(...)
                    local parts = {name}
                    for i = 1, select('#', ...) do parts[#parts + 1] = tostring((select(i, ...))) end
                    seen[#seen + 1] = table.concat(parts, ' ')
                end
            end
            local center = Gameplay.CSCalLuaEventCenter.Instance
            for _, name in ipairs({'openPlayerBattleUI', 'openGalaxyBattleUI', 'prizeDrawAction', 'drawAction',
                                   'closeGalaxyWorldChatMiniUI', 'showItemTips', 'closeGalaxyActiveSkill'}) do
                center[name] = record(name)
            end
            center.onPlayPlot = function(action) seen[#seen + 1] = 'plot' action() end
        )");
    }

    void TearDown() override {
        // The fields hold functions of this test's Lua state, so they are let go before the base
        // class tears down.
        EmptyFields(center());
        ScriptTest::TearDown();
    }

    static CSCalLuaEventCenter& center() { return CSCalLuaEventCenter::Instance(); }
    std::vector<std::string> Seen() { return State().GetGlobal<std::vector<std::string>>("seen"); }
};

TEST_F(CallbackCenter, ArgumentsReachLuaInTheirOrder) {
    // The center reorders some arguments: (true, 42) arrives as 42 true, and the draw call (1,
    // false, 2, 0.5) as 1 2 false 0.5.
    center().CallOpenPlayerBattleUI(true, 42);
    center().CallOpenGalaxyBattleUI(false, 7);
    center().CallOnPrizeDraw(1, true, 3);
    center().CallDraw(1, false, 2, 0.5f);
    center().CloseGalaxyActiveSkill(static_cast<game::ESkillBuffType>(114));
    EXPECT_EQ(Seen(), (std::vector<std::string>{"openPlayerBattleUI 42 true", "openGalaxyBattleUI 7 false",
                                                "prizeDrawAction 1 3 true", "drawAction 1 2 false 0.5",
                                                "closeGalaxyActiveSkill 114"}));
}

TEST_F(CallbackCenter, UnsetFieldsAndTheChatPanelStaySilent) {
    center().CallOpenGalaxyMainPanel("galaxy");
    center().CallReceivePlanetInfo();
    // The script did set this field and showItemTips, yet the chat panel call and the tips call
    // with a null rect record nothing.
    center().CallCloseGalaxyWorldChatMiniPanel(3);
    center().CallShowItemTips(5, nullptr);
    EXPECT_TRUE(Seen().empty());
}

TEST_F(CallbackCenter, ItemTipsPassTheRect) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("tip");
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetSizeDelta({100, 40});
    rect->SetPosition({3, 4, 0});
    center().CallShowItemTips(5, rect);
    // After the id come width, height, x and y, as floats; z is not passed.
    EXPECT_EQ(Seen(), std::vector<std::string>{"showItemTips 5 100.0 40.0 3.0 4.0"});
}

TEST_F(CallbackCenter, PlotCallbackRunsFromLuaAndResetKeepsFields) {
    int finished = 0;
    center().CallOnPlayPlot([&] { ++finished; });
    EXPECT_EQ(finished, 1);
    center().Clear();
    EXPECT_TRUE(center().openPlayerBattleUI);
    center().CallOpenPlayerBattleUI(true, 1);
    EXPECT_EQ(Seen().back(), "openPlayerBattleUI 1 true");
}

TEST_F(CallbackCenter, ErrorInsideACallbackReachesTheCaller) {
    State().DoString("Gameplay.CSCalLuaEventCenter.Instance.receiveRecycle = function() error('screen failed') end");
    EXPECT_THROW(center().CallReceiveRecycle(), lua::LuaException);
}

}  // namespace
