/*
 * Checks how the normal-attack choice gets from the damage test manager into the ships of a
 * battle. A test sets a choice, builds battle data with Data() and hands it to CheckDamageTest(),
 * which tells whether the level is a damage test and writes the choice into the Attacker ships.
 * The manager is one shared instance, so a choice left in it can be seen by a later test.
 */
#include <gtest/gtest.h>

#include "battle/units/DamageTestManager.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "platform/lua/Bindings.h"
#include "platform/lua/Lua.h"
#include "tests/battle/modes/ModeKit.h"

namespace game::battletest {
namespace {

class DamageTestManagerTest : public ModeTest {
protected:
    void SetUp() override {
        ModeTest::SetUp();
        Load<CSV::CSVLevelDataConfig>(
            "{ [10] = Row{ BarrierID = 10, BarrierType = 1, FreeBattleId = 10 },"
            "  [40] = Row{ BarrierID = 40, BarrierType = 10, FreeBattleId = 10, Time = 30000 } }");
    }
    // Index 0 of both ship lists is the Attacker and index 1 the Defense ship. ExpectNomalAttack()
    // reads them by position, so the faction order in the loop must stay.
    static std::unique_ptr<BattleData> Data(int32_t dungeonId) {
        auto made = std::make_unique<BattleData>();
        BattleData& data = *made;
        data.DungeonID = dungeonId;
        for (EFactionType faction : {EFactionType::Attacker, EFactionType::Defense}) {
            data.AirShipInfos.emplace_back(std::make_unique<AirShipInfo>())->FactionType = faction;
            data.AidShipInfos.emplace_back(std::make_unique<AirShipInfo>())->FactionType = faction;
        }
        return made;
    }
    static void ExpectNomalAttack(const BattleData& data, bool attacker) {
        for (const AirShipInfoList* ships : {&data.AirShipInfos, &data.AidShipInfos}) {
            EXPECT_EQ((*ships)[0]->nomalAttack, attacker);
            EXPECT_TRUE((*ships)[1]->nomalAttack) << "Defense ships keep their normal attack";
        }
    }
    DamageTestManager& Manager() { return DamageTestManager::Instance(); }
};

TEST_F(DamageTestManagerTest, ADamageTestLevelCarriesTheChoiceIntoEveryAttackerShipOnce) {
    Manager().SetAttackType(true);
    const auto chosen = Data(40);
    EXPECT_TRUE(Manager().CheckDamageTest(*chosen));
    ExpectNomalAttack(*chosen, true);

    Manager().DisposeBattle();
    // New data is needed, as the first call has written into the old ships. No choice is set after
    // DisposeBattle(), and false is what arrives.
    const auto next = Data(40);
    EXPECT_TRUE(Manager().CheckDamageTest(*next));
    ExpectNomalAttack(*next, false);
}

TEST_F(DamageTestManagerTest, OtherLevelsAndMissingRowsAreNoDamageTest) {
    // Level 10 has barrier type 1 and level 99 has no row. The choice is false, so a flag that
    // still reads true shows that the ships were left alone.
    Manager().SetAttackType(false);
    for (int32_t dungeonId : {10, 99}) {
        const auto data = Data(dungeonId);
        EXPECT_FALSE(Manager().CheckDamageTest(*data)) << dungeonId;
        ExpectNomalAttack(*data, true);
    }
}

TEST_F(DamageTestManagerTest, TheScriptsChooseTheNormalAttack) {
    lua::State lua;
    lua::Bindings::ApplyAll(lua);
    // pcall catches the error raised by the string argument and returns false first, which is all
    // that `wrong` keeps. The refused call leaves the choice at true, as the check below shows.
    lua.DoString(R"(
        local manager = DamageTestManager.Instance
        manager:SetAttackType(true)
        chosen = manager.nomalAttack
        wrong = pcall(manager.SetAttackType, manager, 'yes'))",
                 "chunk");
    EXPECT_TRUE(lua.GetGlobal<bool>("chosen"));
    EXPECT_FALSE(lua.GetGlobal<bool>("wrong"));
    const auto data = Data(40);
    EXPECT_TRUE(Manager().CheckDamageTest(*data));
    ExpectNomalAttack(*data, true);
    Manager().SetAttackType(false);
}

}  // namespace
}  // namespace game::battletest
