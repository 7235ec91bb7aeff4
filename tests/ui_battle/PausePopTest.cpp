/*
 * Runs the pause pop against a real PVE or PVP battle and reads back what its widgets show and
 * which events it posts. A PVE test loads a level row first, then starts the battle with that
 * level's id, and opens the pop last, since the pop takes its reward cells from the level being
 * fought. Cells appear over several frames, so the tests pump frames before they count them. The
 * last test reaches the same pop through Lua, with and without an instance.
 */
#include "battle/core/AirShipBattleMgr.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVRoundConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "ui/battle/UIPausePop.h"
#include "ui/battle/UIRewardItem.h"

namespace uibattletest {
namespace {

class PausePopTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        LoadGlobals("{ {'BattleSpeedScale', '0;1;2;4', 3} }");
        lua::State& state = *game::LuaScriptManager::Instance().Luaenv();
        // The friend duel test compares the tip with this word, so the two must change together.
        state.DoString("texts.Duel_Halt_Tip = 'duel'");
    }

    UI::UIPausePop* OpenPop() {
        return Opened(Windows().OpenPop<UI::UIPausePop>(game::UIBatteManager::FightPath("airship/pausePop"), {}));
    }

    engine::Transform* Layout(UI::UIPausePop* pop) const { return pop->transform()->Find("bg/rewardLayout"); }

    // The counts the cells show, in their order.
    std::vector<std::string> CellCounts(UI::UIPausePop* pop) const {
        // The cells are read by child index, so the result also proves their order. Every child of
        // the layout needs a "num" node with a Text, or the chain of calls has nothing to read.
        std::vector<std::string> counts;
        engine::Transform* layout = Layout(pop);
        for (int32_t i = 0; i < layout->childCount(); ++i) {
            counts.push_back(layout->GetChild(i)->Find("num")->GetComponent<engine::Text>()->text());
        }
        return counts;
    }

    void LoadLevel(const std::string& rewardShow) {
        // The rewards are pasted into a single-quoted Lua string, so a quote in rewardShow would
        // end the string early and spoil the row.
        Load<game::CSV::CSVLevelDataConfig>("{ [501] = Row{ BarrierID = 501, RewardShow = '" + rewardShow + "' } }");
    }
};

TEST_F(PausePopTest, TheLevelRewardsMakeOneCellPerEntryInOrder) {
    LoadLevel("7#5;9#1");
    StartPve(501);
    UI::UIPausePop* pop = OpenPop();
    ASSERT_NE(pop, nullptr);
    // The assert has to stop the test here, because the lines below take child 0 without checking
    // that it exists.
    ASSERT_TRUE(PumpUntil([&] { return Layout(pop)->childCount() == 2; }));
    EXPECT_EQ(CellCounts(pop), (std::vector<std::string>{"5", "1"}));
    EXPECT_EQ(Layout(pop)->GetChild(0)->GetComponent<UI::UIRewardItem>()->ItemId(), 7);
}

TEST_F(PausePopTest, AMalformedOrEmptyEntryIsSkippedAndTheOthersStay) {
    // Split at ';' this gives 7#5, x#2, an empty entry, 9#-3 and a second empty entry after the
    // last separator. Only 7#5 and 9#-3 have a numeric id and count, so two cells remain.
    LoadLevel("7#5;x#2;;9#-3;");
    StartPve(501);
    UI::UIPausePop* pop = OpenPop();
    ASSERT_TRUE(PumpUntil([&] { return Layout(pop)->childCount() == 2; }));
    // The wait above ends as soon as two cells exist. Three more frames give a wrongly accepted
    // third entry time to show up in the counts.
    Frames(3);
    EXPECT_EQ(CellCounts(pop), (std::vector<std::string>{"5", "-3"}));
    const engine::Color red = Layout(pop)->GetChild(1)->Find("num")->GetComponent<engine::Text>()->color();
    EXPECT_EQ(red, engine::Color(1, 0, 0, 1));
}

TEST_F(PausePopTest, AFriendDuelShowsTheHaltTipAndNoCells) {
    StartPvp(game::EPVPBattleType::Friend);
    UI::UIPausePop* pop = OpenPop();
    Frames(3);
    EXPECT_EQ(Layout(pop)->childCount(), 0);
    EXPECT_FALSE(pop->transform()->Find("bg/line")->gameObject()->activeSelf());
    engine::Transform* tip = pop->transform()->Find("bg/friendTip");
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_EQ(tip->GetComponent<engine::Text>()->text(), "duel");
}

TEST_F(PausePopTest, BackInPveEndsTheBattleAsALossByClickAndContinueResumes) {
    LoadLevel("7#5");
    StartPve(501);
    std::vector<std::pair<bool, bool>> ends;
    auto onEnd = engine::Delegate<void(bool, bool)>([&](bool isWin, bool isClickBack) {
        ends.push_back({isWin, isClickBack});
    });
    // The delegate refers to the local vector, so it must be unregistered with the same object
    // before the test returns.
    game::GameEventCenter::Instance().RegisterEvent(game::GameEventID::AirShipPVEBattleEnd, onEnd);
    // The speed is set before the pause so that Continue has a value other than 1 to bring back.
    Mgr().ChangeTimeScale(2);
    Mgr().PauseBattle();
    UI::UIPausePop* pop = OpenPop();
    pop->ContinueClickHandler();
    EXPECT_EQ(Mgr().TimeScaleNum(), 2);
    EXPECT_EQ(Windows().GetPop<UI::UIPausePop>(), nullptr);
    Frame();
    pop = OpenPop();
    pop->BackBtnClickHandler();
    // One entry in the whole list also shows that Continue, clicked earlier, did not end the
    // battle.
    EXPECT_EQ(ends, (std::vector<std::pair<bool, bool>>{{false, true}}));
    EXPECT_EQ(Windows().GetPop<UI::UIPausePop>(), nullptr);
    game::GameEventCenter::Instance().UnRegisterEvent(game::GameEventID::AirShipPVEBattleEnd, onEnd);
}

TEST_F(PausePopTest, TheScriptsFindTheLastRoundOfTheLevelInItsOrder) {
    // Rounds 2 and 3 are both marked last. The level lists 1, 3, 2, so walking its list meets 3
    // first, while walking the table by id would meet 2.
    Load<game::CSV::CSVRoundConfig>(
        "{ [1] = Row{ RoundID = 1, IsLast = 0 }, [2] = Row{ RoundID = 2, IsLast = 1 },"
        "  [3] = Row{ RoundID = 3, IsLast = 1 } }");
    Load<game::CSV::CSVLevelDataConfig>("{ [501] = Row{ BarrierID = 501, RewardShow = '7#5', RoundID = {1, 3, 2} } }");
    lua::State& state = *game::LuaScriptManager::Instance().Luaenv();
    StartPve(501);
    UI::UIPausePop* pop = OpenPop();
    ASSERT_NE(pop, nullptr);
    state.SetGlobal("pop", pop);
    state.DoString("fromClass, fromPop = UI.UIPausePop.GetMaxRoundConfig().iRoundID, pop:GetMaxRoundConfig().iRoundID",
                   "chunk");
    EXPECT_EQ(state.GetGlobal<int>("fromClass"), 3) << "the level's order, not the table's";
    EXPECT_EQ(state.GetGlobal<int>("fromPop"), 3);

    // Round 1 has IsLast = 0 and round 4 has no row. The battle is not restarted, so the nil also
    // shows that the lookup reads the level row as it is now and keeps no earlier answer.
    Load<game::CSV::CSVLevelDataConfig>("{ [501] = Row{ BarrierID = 501, RewardShow = '7#5', RoundID = {1, 4} } }");
    state.DoString("none = UI.UIPausePop.GetMaxRoundConfig() == nil", "chunk");
    EXPECT_TRUE(state.GetGlobal<bool>("none")) << "no last round, and a round without a row, give nil";
}

}  // namespace
}  // namespace uibattletest
