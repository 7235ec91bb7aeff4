// Battle coins: round amounts in single precision, kills by the monster's coin value,
// one BattleCoinChange per kill and round start, and the end of a battle.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/CoinCtrl.h"
#include "config/tables/CSVRoundConfig.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {
namespace {

// Drives CoinCtrl as a battle would, by posting MonsterDead and RoundStart to the global event
// center. CoinCtrl asks the lookup from MakeCoins for a monster's value or reads the round's row,
// updates its count and posts BattleCoinChange, which the fixture records in posted. Init must run
// before events count, and Dispose followed by Init starts another battle on the same object. The
// parameters are fetched after Init, because Dispose leaves them null.
class CoinCtrlTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        Load<CSV::CSVRoundConfig>(
            "{ [1] = Row{ RoundID = 1, ExtraCoin = 7 }, [2] = Row{ RoundID = 2, ExtraCoin = 5 },"
            "  [3] = Row{ RoundID = 3, ExtraCoin = 20 }, [4] = Row{ RoundID = 4 },"
            "  [5] = Row{ RoundID = 5, ExtraCoin = 2000000000 } }");
        GameEventCenter::Instance().RegisterEvent(GameEventID::BattleCoinChange, onCoinChange);
        coins = MakeCoins();
        coins->Init();
    }

    std::unique_ptr<CoinCtrl> MakeCoins() {
        return std::make_unique<CoinCtrl>([this](uint32_t srl) -> std::optional<int32_t> {
            auto found = monsterCoins.find(srl);
            if (found == monsterCoins.end()) return std::nullopt;
            return found->second;
        });
    }

    static void Kill(uint32_t srl) { GameEventCenter::Instance().Post(GameEventID::MonsterDead, srl); }
    static void StartRound(int32_t roundId) { GameEventCenter::Instance().Post(GameEventID::RoundStart, roundId); }

    std::map<uint32_t, int32_t> monsterCoins{{5001, 3}, {5002, 0}};
    std::vector<int32_t> posted;
    engine::Delegate<void(int32_t)> onCoinChange{[this](int32_t coin) { posted.push_back(coin); }};
    std::unique_ptr<CoinCtrl> coins;
};

TEST_F(CoinCtrlTest, RoundAmountIsTheBonusTimesTheSumRoundedDown) {
    struct Case {
        int32_t efficiency;
        int32_t roundCoin;
        int32_t roundId;
        int32_t amount;
    };
    // The amount is (1 + efficiency / 10000) * (ExtraCoin + RoundCoin). For 5000, 10 and round 2
    // that is 1.5 * (5 + 10) = 22.5, paid as 22. Round 4 has no ExtraCoin, so a RoundCoin of -3
    // gives -3: a negative amount lowers the count.
    const Case cases[] = {
        {0, 0, 1, 7},       {5000, 10, 2, 22},  // 22.5
        {3333, 10, 3, 39},                      // 39.999 in single precision
        {-10000, 50, 1, 0},                     // no bonus left
        {0, -3, 4, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.efficiency);
        // Brings count and parameters back to 0, so CurCoin equals the amount of this one round.
        coins->Dispose();
        coins->Init();
        coins->CoinCtrlData()->CoinEffeciency = c.efficiency;
        coins->CoinCtrlData()->RoundCoin = c.roundCoin;
        StartRound(c.roundId);
        EXPECT_EQ(coins->CurCoin(), c.amount);
    }
}

TEST_F(CoinCtrlTest, AmountsPastA32BitCountPayNothingAndTheCountNeverWraps) {
    struct Case {
        int32_t efficiency;
        int32_t roundCoin;
        int32_t amount;
        bool refused;
    };
    // Round 5 has an ExtraCoin of 2000000000. The last case sums to 0 and pays 0 as a valid
    // amount, so only the logged error tells it from a refused one.
    const Case cases[] = {
        {0, 0, 2000000000, false},
        {1000, 0, 0, true},       // 2.2e9 with the bonus
        {0, 200000000, 0, true},  // the sum passes 2^31
        {0, -2000000000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roundCoin);
        log->Reset();
        coins->Dispose();
        coins->Init();
        coins->CoinCtrlData()->CoinEffeciency = c.efficiency;
        coins->CoinCtrlData()->RoundCoin = c.roundCoin;
        StartRound(5);
        EXPECT_EQ(coins->CurCoin(), c.amount);
        EXPECT_EQ(AnyContains(log->Errors(), "round 5 pays no coins"), c.refused);
    }

    coins->Dispose();
    coins->Init();
    // Each round alone fits, but together they make 4000000000, so the count stops at 2147483647
    // and an error is logged.
    StartRound(5);
    StartRound(5);
    EXPECT_EQ(coins->CurCoin(), 2147483647);
    EXPECT_TRUE(AnyContains(log->Errors(), "pass a 32-bit count"));
}

TEST_F(CoinCtrlTest, EveryKillAndRoundStartPostsTheCount) {
    Kill(5001);
    Kill(5002);  // worth nothing
    Kill(42);    // no such monster
    StartRound(4);
    StartRound(1);
    // A kill worth nothing, an unknown serial and a round without coins still post the unchanged
    // count. Only round 1 raises it, from 3 to 10.
    EXPECT_EQ(posted, (std::vector<int32_t>{3, 3, 3, 3, 10}));
    EXPECT_EQ(coins->CurCoin(), 10);
}

TEST_F(CoinCtrlTest, RoundWithoutARowIsLoggedAndPaysNothing) {
    StartRound(99);
    EXPECT_TRUE(AnyContains(log->Errors(), "CoinCtrl: round 99 pays no coins: CSVRoundConfig has no row 99"));
    // The count is posted even though the round pays nothing.
    EXPECT_EQ(posted, std::vector<int32_t>{0});
}

TEST_F(CoinCtrlTest, DisposeEndsTheCountAndTheNextBattleStartsAfresh) {
    coins->CoinCtrlData()->RoundCoin = 100;
    StartRound(1);
    ASSERT_EQ(coins->CurCoin(), 107);

    coins->Dispose();
    EXPECT_EQ(coins->CurCoin(), 0);
    EXPECT_EQ(coins->CoinCtrlData(), nullptr);
    // Drops the 107 posted before Dispose, so a later entry could only come from a handler still
    // registered.
    posted.clear();
    Kill(5001);
    StartRound(1);
    EXPECT_TRUE(posted.empty());

    // The next battle's parameters are back at 0, whichever instance the pool hands out.
    auto next = MakeCoins();
    next->Init();
    EXPECT_EQ(next->CoinCtrlData()->RoundCoin, 0);
    EXPECT_EQ(next->CoinCtrlData()->CoinEffeciency, 0);
    // The disposed coins object still exists here, but only next reacts to the event.
    StartRound(1);
    EXPECT_EQ(next->CurCoin(), 7);
}

TEST_F(CoinCtrlTest, DestroyedWithoutDisposeLeavesNoHandler) {
    // The destructor must take the handlers off the event center, or the posts below would call
    // into a destroyed object.
    coins.reset();
    Kill(5001);
    StartRound(1);
    EXPECT_TRUE(posted.empty());
}

}  // namespace
}  // namespace game::testing
