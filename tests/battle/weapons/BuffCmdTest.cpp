// The buff commands on owners of every kind, with heal scaling by the caster's
// attributes as they were when the buff was added, and the blackboard.

#include <gmock/gmock.h>

#include "battle/core/BattleAttrDataBase.h"
#include "battle/core/IBuffOwner.h"
#include "battle/core/GenCodeFuncs.h"
#include "battle/weapons/BlackBoard.h"
#include "battle/weapons/BuffCmd.h"
#include "battle/weapons/BuffComponent.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "tests/battle/registry/RegistryFakes.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A fighter that takes buff commands and writes them down.
class HealedFighter final : public FakeFighterOf<IFighter>, public IBuffOwner {
public:
    // The journal holds the number as fmt prints it, so a scaled 4.5f reads "pct 4.5" and a whole
    // 3.0f reads "pct 3", without a decimal point.
    void AddHpByPct(float pct) override { journal->push_back(fmt::format("pct {0}", pct)); }
    void AddHpByValue(float value) override { journal->push_back(fmt::format("value {0}", value)); }
    void ReduceMoveSpeedByPct(int32_t pct) override { journal->push_back(fmt::format("slow {0}", pct)); }
    void RecoverMoveSpeed() override { journal->push_back("recover"); }
};

// A caster whose attributes carry a heal bonus.
class Healer final : public FakeFighterOf<IFighter> {
public:
    // The override is const yet hands out a non-const pointer, which is why the attributes below
    // are mutable. Tests change them directly through the field.
    BattleAttrDataBase* BattleAttrData() const override { return &attributes; }
    mutable BattleAttrDataBase attributes;
};

// Runs one buff whose first-add function is swappable: SetUp registers a forwarder for buff 1, and
// AddOn decides what it forwards to. The three fighters share one journal, so an empty journal
// means that none of them was told anything.
class BuffCmdTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        Load<CSV::CSVBuffConfig_N>("{ [1] = Row{ BuffID = 1, BuffType = 1, Duration = -1 } }");
        // The forwarder reads `command` when it is called, so a test can change the action without
        // registering again. It captures this fixture, so TearDown has to empty the shared table
        // before the fixture is gone.
        GenCodeFuncs::BuffFirstAddFuncDic().Register(1, [this](BuffCmd& cmd) { command(cmd); });
        target.Setup(&journal, 1, EFighterType::AirShip, EFactionType::Defense, {}, engine::Vector2::up(), 0, 0.0f);
        bullet.Setup(&journal, 2, EFighterType::Bullet, EFactionType::Defense, {}, engine::Vector2::up(), 0, 0.0f);
        healer.Setup(&journal, 3, EFighterType::AirShip, EFactionType::Defense, {}, engine::Vector2::up(), 0, 0.0f);
        healer.attributes.InitDefault();
        // Counted in ten-thousandths: 15000 makes a heal of 3 arrive as 3 * 1.5 = 4.5.
        healer.attributes.m_HealDeepen = 15000;
    }
    void TearDown() override {
        GenCodeFuncs::BuffFirstAddFuncDic().Clear();
        buffs.Clear();
        BattleSceneTest::TearDown();
    }

    // Adds buff 1 to the owner, its first add running `act`.
    void AddOn(IFighter& owner, IFighter* caster, std::function<void(BuffCmd&)> act) {
        // Set before AddBuff, because the first add runs inside that call.
        command = std::move(act);
        // A buff 1 left from an earlier call would make the next add a repeat, and the first-add
        // function would not run.
        buffs.Clear();
        buffs.Init(&owner);
        buffs.AddBuff(1, caster);
    }

    Journal journal;
    HealedFighter target;
    FakeFighter bullet;
    Healer healer;
    BuffComponent buffs;
    std::function<void(BuffCmd&)> command;
};

TEST_F(BuffCmdTest, HealsArePassedScaledByTheCastersHealBonusAndLossesUnscaled) {
    struct Case {
        float amount;
        bool withHealer;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {3.0f, true, {"pct 4.5", "value 4.5"}},
        {3.0f, false, {"pct 3", "value 3"}},
        {-5.0f, true, {"pct -5", "value -5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        journal.clear();
        // Capturing the case by reference is sound because the function runs within AddOn, while
        // `c` is still in scope.
        AddOn(target, c.withHealer ? &healer : nullptr, [&c](BuffCmd& cmd) {
            cmd.AddHpByPct(c.amount);
            cmd.AddHpByValue(c.amount);
        });
        EXPECT_EQ(journal, c.journal);
    }
}

TEST_F(BuffCmdTest, TheScalingUsesTheAttributesAsTheyWereWhenTheBuffWasAdded) {
    AddOn(target, &healer, [](BuffCmd&) {});
    // Raised after the add: a buff reading the live attributes would now see 20000 instead of
    // 15000.
    healer.attributes.m_HealDeepen = 20000;
    buffs.BuffList().front()->BlackBoard();
    GenCodeFuncs::BuffFirstAddFuncDic().Register(1, [](BuffCmd&) {});
    // The command object of the kept buff still reads the copy taken at the add.
    journal.clear();
    EXPECT_EQ(buffs.BuffList().front()->BattleAttrDataInCaster()->GetHealDeepen(), 15000);
}

TEST_F(BuffCmdTest, AnOwnerThatTakesNoBuffCommandsGetsNone) {
    // This owner is a fighter but no IBuffOwner, so the commands have nobody to go to and must
    // pass without effect. The target below gets two of the same commands and journals both, which
    // shows that the silence comes from the kind of owner.
    AddOn(bullet, nullptr, [](BuffCmd& cmd) {
        cmd.AddHpByPct(3.0f);
        cmd.AddHpByValue(3.0f);
        cmd.ReduceMoveSpeedByPct(30);
        cmd.RecoverMoveSpeed();
        cmd.RemoveBuffShield(1, 1.0f);  // no shield: nothing
    });
    EXPECT_THAT(journal, IsEmpty());
    AddOn(target, nullptr, [](BuffCmd& cmd) {
        cmd.ReduceMoveSpeedByPct(30);
        cmd.RecoverMoveSpeed();
    });
    EXPECT_THAT(journal, ElementsAre("slow 30", "recover"));
}

TEST(BlackBoardTest, AKeyNeverWrittenReadsZeroAndTheLastWriteWins) {
    BlackBoard board;
    EXPECT_EQ(board.ReadInt("DamageReduce"), 0);
    // The second write replaces the first, so the read gives 12 and not the sum 52. Clear then
    // brings the key back to the zero of an unwritten one.
    board.WriteInt("DamageReduce", 40);
    board.WriteInt("DamageReduce", 12);
    EXPECT_EQ(board.ReadInt("DamageReduce"), 12);
    board.Clear();
    EXPECT_EQ(board.ReadInt("DamageReduce"), 0);
}

}  // namespace
}  // namespace game::testing
