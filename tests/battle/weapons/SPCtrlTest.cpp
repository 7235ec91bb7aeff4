// Skill points: round gains in single precision, kills by the monster's own value, one
// BattleSPChange per gain, and the end of a battle.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "battle/weapons/SPCtrl.h"
#include "config/tables/CSVRoundConfig.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {
namespace {

class SPCtrlTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // Row 4 is large enough that doubling it passes the int32 range; the other rows keep the
        // sums easy to check by hand.
        Load<CSV::CSVRoundConfig>(
            "{ [1] = Row{ RoundID = 1, ExtraSp = 5 }, [2] = Row{ RoundID = 2, ExtraSp = 4 },"
            "  [3] = Row{ RoundID = 3, ExtraSp = 7 }, [4] = Row{ RoundID = 4, ExtraSp = 2000000000 } }");
        GameEventCenter::Instance().RegisterEvent(GameEventID::BattleSPChange, onSpChange);
        sp = MakeSp();
        sp->Init();
    }

    // The lookup tells an unknown serial (nullopt) from a monster worth 0 points. It captures the
    // fixture and reads monsterSp at each call, so the control must not outlive the fixture.
    std::unique_ptr<SPCtrl> MakeSp() {
        return std::make_unique<SPCtrl>([this](uint32_t srl) -> std::optional<int32_t> {
            auto found = monsterSp.find(srl);
            if (found == monsterSp.end()) return std::nullopt;
            return found->second;
        });
    }

    static void Kill(uint32_t srl) { GameEventCenter::Instance().Post(GameEventID::MonsterDead, srl); }
    static void StartRound(int32_t roundId) { GameEventCenter::Instance().Post(GameEventID::RoundStart, roundId); }

    std::map<uint32_t, int32_t> monsterSp{{5001, 3}, {5002, 0}};
    std::vector<int32_t> posted;
    // Records the value posted with each change, which is the running total and not the single
    // gain.
    engine::Delegate<void(int32_t)> onSpChange{[this](int32_t value) { posted.push_back(value); }};
    std::unique_ptr<SPCtrl> sp;
};

TEST_F(SPCtrlTest, RoundGainIsTheBonusTimesTheSumRoundedDown) {
    struct Case {
        int32_t efficiency;
        int32_t roundSp;
        int32_t roundId;
        int32_t gain;
    };
    // The efficiency counts in ten-thousandths on top of 1, and RoundSp is added to the row's
    // points before multiplying. Second case: row 2 gives 4, 4 + 3 = 7, 7 x 1.25 = 8.75, cut to 8.
    // In the last case a negative sum passes through: 4 - 9 = -5.
    const Case cases[] = {
        {0, 0, 1, 5},       // no parameters: the row's points
        {2500, 3, 2, 8},    // floor(1.25 x 7)
        {-5000, 0, 3, 3},   // floor(0.5 x 7)
        {-10000, 4, 3, 0},  // no bonus left
        {0, -9, 2, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.efficiency);
        // Dispose and Init bring the total back to 0, so CurSp equals this case's gain alone. The
        // parameters must be set after Init, because Dispose drops the data they live in.
        sp->Dispose();
        sp->Init();
        sp->SPGetData()->SPEffeciency = c.efficiency;
        sp->SPGetData()->RoundSp = c.roundSp;
        posted.clear();
        StartRound(c.roundId);
        EXPECT_EQ(sp->CurSp(), c.gain);
        EXPECT_EQ(posted, std::vector<int32_t>{c.gain});
    }
}

TEST_F(SPCtrlTest, KillsAddTheMonsterValueAndUnknownSerialsChangeNothing) {
    Kill(5001);
    Kill(5002);  // worth nothing, still posted
    Kill(42);    // no such monster: nothing posted
    StartRound(1);
    // Totals, not gains: 3 after the first kill, 3 again after the kill worth 0, then 3 + 5 = 8
    // from round 1. Serial 42 leaves no entry.
    EXPECT_EQ(posted, (std::vector<int32_t>{3, 3, 8}));
    EXPECT_EQ(sp->CurSp(), 8);
}

TEST_F(SPCtrlTest, RoundsWithoutARowOrPastA32BitCountGiveNothing) {
    StartRound(99);
    EXPECT_TRUE(AnyContains(log->Errors(), "CSVRoundConfig has no row 99"));
    // An efficiency of 10000 doubles the points: 2000000000 x 2 = 4000000000, above the int32
    // maximum of 2147483647, so the gain is refused whole instead of being clamped or wrapped.
    sp->SPGetData()->SPEffeciency = 10000;
    StartRound(4);
    EXPECT_TRUE(AnyContains(log->Errors(), "past a 32-bit count"));
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(sp->CurSp(), 0);
}

TEST_F(SPCtrlTest, DisposeEndsTheCountAndTheNextBattleStartsAfresh) {
    sp->SPGetData()->RoundSp = 100;
    StartRound(1);
    ASSERT_EQ(sp->CurSp(), 105);

    sp->Dispose();
    EXPECT_EQ(sp->CurSp(), 0);
    EXPECT_EQ(sp->SPGetData(), nullptr);
    // Cleared so that the check below sees only what a disposed control might still post.
    posted.clear();
    Kill(5001);
    StartRound(1);
    EXPECT_TRUE(posted.empty());

    // The next battle's parameters are back at 0, whichever instance the pool hands out.
    auto next = MakeSp();
    next->Init();
    EXPECT_EQ(next->SPGetData()->RoundSp, 0);
    EXPECT_EQ(next->SPGetData()->SPEffeciency, 0);
    StartRound(1);
    EXPECT_EQ(next->CurSp(), 5);
    next->Dispose();
}

TEST_F(SPCtrlTest, DestroyedWithoutDisposeLeavesNoHandler) {
    // Here only the destructor can unregister the handlers; one left behind would run on a
    // destroyed object at the posts below.
    sp.reset();
    Kill(5001);
    StartRound(1);
    EXPECT_TRUE(posted.empty());
}

}  // namespace
}  // namespace game::testing
