// A monster of a running battle: its numbers from the monster, scale and round rows, the
// checks on short lists, hits into shield and hp, heals and slows, the buff shield's
// circle and collider, the type buffs, the loot roll and what its pool leaves behind.

#include <gmock/gmock.h>

#include "battle/core/CircleShape.h"
#include "battle/core/IFighterVitals.h"
#include "battle/core/RandomUtils.h"
#include "battle/core/ShapeBase.h"
#include "battle/core/GenCodeFuncs.h"
#include "battle/weapons/BuffCmd.h"
#include "config/tables/CSVAssetConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/physics/Physics2D.h"
#include "tests/battle/kit/DrawCounter.h"
#include "tests/battle/kit/EventRecorder.h"
#include "tests/battle/units/MonsterFixture.h"

namespace game::battletest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Starts a battle with the fixture's rows for each test, then spawns monsters and drives them
// directly through hits, heals, moves and shield swaps. Rows are read at the spawn, so a test
// loads its own after the battle has started but before it calls Spawn. Results are read from the
// monster, from the recorded events, from the presenter's lines and from the error log. A hit
// changes the numbers at once, while a dead monster leaves the registry and returns to the pool
// only in the next step.
class MonsterLogicTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        StartBattle();
    }
};

TEST_F(MonsterLogicTest, TheNumbersAreTheRowsScaledByTheScaleRowAndTheRound) {
    // Hp is 100 x 1.5 x 2 = 300 and attack 10 x 3 x 1.5 = 45. For shield and speed the factors 2
    // and 0.5 cancel out to the row's own 50 and 10, so losing just one of the two would show.
    Load<CSV::CSVMonsterAttrScaleConfig>(
        "{ [10] = Row{ Id = 10, MonsterId = 1, HpScale = 1.5, ShieldScale = 2, AttackScale = 3, SpeedScale = 2,"
        "  SpScale = 2.5, CoinScale = 0.5, ResistScale = { 1, 2, 0.5, 1 }, DeepenScale = { 2, 1, 1, 0.5 } } }");
    Load<CSV::CSVRoundConfig>(
        "{ [1] = Row{ RoundID = 1, HpScale = 2, ShieldScale = 0.5, AttackScale = 1.5, SpeedScale = 0.5,"
        "  ResistScale = { 3, 1, 1, 2 } } }");
    MonsterLogic* monster = Spawn(1, {3.0f, 4.0f}, {1.0f, 0.0f});
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->HpScale(), 3.0f);
    EXPECT_EQ(monster->HP(), 300);
    EXPECT_EQ(monster->MaxHp(), 300);
    EXPECT_EQ(monster->Shield(), 50);
    EXPECT_EQ(monster->MaxShield(), 50);
    EXPECT_EQ(monster->MoveSpeed(), 10.0f);
    EXPECT_EQ(monster->AttackBaseValue(), 45);
    // The round scales neither points nor coins: floor(2.5 x 3), floor(0.5 x 5).
    EXPECT_EQ(monster->SP(), 7);
    EXPECT_EQ(monster->Coin(), 2);
    // Scale x round x row per kind.
    EXPECT_EQ(monster->DamageResist().Count(), 4);
    EXPECT_EQ(*monster->DamageResist().Find(ESkillDamageType::ShiDan), 300);
    EXPECT_EQ(*monster->DamageResist().Find(ESkillDamageType::JiGuang), 400);
    EXPECT_EQ(*monster->DamageResist().Find(ESkillDamageType::BaoZha), 150);
    // 400 x 1 x 2 = 800, with the round's factor of 2 in it; the attribute record below holds 400
    // for the same entry.
    EXPECT_EQ(*monster->DamageResist().Find(ESkillDamageType::SuanShi), 800);
    // The attribute record takes the scale row alone.
    BattleAttrDataBase* attrs = monster->BattleAttrData();
    EXPECT_EQ(attrs->m_AntiDamageDeepen, (BattleAttrDataBase::DeepenArray{100, 400, 150, 400}));
    // The row's 10, 20, 30, 40 times the scale row's 2, 1, 1, 0.5.
    EXPECT_EQ(attrs->m_DamageDeepen, (BattleAttrDataBase::DeepenArray{20, 20, 30, 20}));
    EXPECT_EQ(attrs->GetCritChance(), 7);
    EXPECT_EQ(attrs->GetCritDamage(), 8);
    EXPECT_EQ(attrs->GetAntiCritChance(), 9);
    EXPECT_EQ(attrs->GetAntiCritDamage(), 11);
    EXPECT_EQ(attrs->GetHealDeepen(), 10000);
    EXPECT_EQ(monster->FactionType(), EFactionType::Attacker);
    EXPECT_EQ(monster->BronRoundId(), 1);
    EXPECT_EQ(monster->Pos(), engine::Vector2(3.0f, 4.0f));
    EXPECT_EQ(monster->Shape()->Pos(), engine::Vector2(3.0f, 4.0f));
    EXPECT_EQ(monster->Shape()->ShapeType(), EShapeType::Circle);
    // The screens read the numbers through the fighter.
    IFighter* fighter = monster;
    // IFighter and IFighterVitals are reached from one another only by this cast, so a null here
    // would mean the monster no longer offers its numbers that way.
    EXPECT_EQ(dynamic_cast<IFighterVitals*>(fighter)->HP(), 300);
}

TEST_F(MonsterLogicTest, ASelfDestructMonsterWithAShieldIsLoggedAndHasNone) {
    // The monster row keeps its shield of 50; IsBoom on the slot row alone makes the spawn force
    // it to 0. The spawn itself still succeeds.
    Load<CSV::CSVSpawnMonsterFormConfig>("{ [1] = Row{ Id = 1, MonFormId = 1, MoveType = 1, IsBoom = 1 } }");
    MonsterLogic* monster = Spawn();
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->Shield(), 0);
    EXPECT_EQ(monster->MaxShield(), 0);
    EXPECT_TRUE(Logged("自爆怪的护盾必须为0 id=1 已强制将护盾置为0"));
}

TEST_F(MonsterLogicTest, ShortScaleListsReadTheirMissingEntriesAsZeroAndAreLogged) {
    struct Case {
        const char* lists;
        BattleAttrDataBase::DeepenArray anti;
        int32_t healDeepen;
        const char* logged;
    };
    // The resistances are the row's 100, 200, 300, 400 times the list. With { 2, 2 } the last two
    // become 300 x 0 and 400 x 0, not the unscaled 300 and 400. Two entries are the least that is
    // still worked out.
    const Case cases[] = {
        {"ResistScale = { 2, 2 }, DeepenScale = { 1, 1, 1 }",
         {200, 400, 0, 0},
         10000,
         "fListResistScale has 2 entries where 4 are read"},
        {"ResistScale = { 2, 2, 2 }, DeepenScale = { 1, 1, 1 }",
         {200, 400, 600, 0},
         10000,
         "fListDeepenScale has 3 entries where 4 are read"},
        // Fewer than two: the values stay as they were and healing is not set.
        {"ResistScale = { 2 }, DeepenScale = { 1, 1 }",
         {0, 0, 0, 0},
         0,
         "怪物原型缩放表ID=10 伤害加深或伤害抗性数量不正确"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lists);
        Load<CSV::CSVMonsterAttrScaleConfig>(
            std::string("{ [10] = Row{ Id = 10, MonsterId = 1, HpScale = 1, ShieldScale = 1, AttackScale = 1, ") +
            c.lists + " } }");
        // Each case needs a log of its own: the first one also has a DeepenScale of three entries,
        // so its errors could already satisfy the text the second one looks for.
        log.emplace();
        MonsterLogic* monster = Spawn();
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->BattleAttrData()->m_AntiDamageDeepen, c.anti);
        // Healing is set to 10000 along with the lists, so the case that stops early leaves it at
        // 0.
        EXPECT_EQ(monster->BattleAttrData()->GetHealDeepen(), c.healDeepen);
        EXPECT_TRUE(Logged(c.logged));
    }
}

TEST_F(MonsterLogicTest, ARoundOrMonsterListShorterThanTheScaleListGivesZeroResistances) {
    // The monster and scale rows still have four entries, so only the round's list is short.
    // JiGuang, the second entry, gives 200 x 1 x 1 = 200; BaoZha, the third, finds no factor and
    // gives 300 x 1 x 0 = 0.
    Load<CSV::CSVRoundConfig>("{ [1] = Row{ RoundID = 1, HpScale = 1, ShieldScale = 1, ResistScale = { 1, 1 } } }");
    MonsterLogic* monster = Spawn();
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(*monster->DamageResist().Find(ESkillDamageType::JiGuang), 200);
    EXPECT_EQ(*monster->DamageResist().Find(ESkillDamageType::BaoZha), 0);
    EXPECT_TRUE(Logged("CSVRoundConfig ID=1: fListResistScale has 2 entries where 4 are read"));
}

TEST_F(MonsterLogicTest, AHitTakesShieldThenHpAndTheDeathIsPostedOnce) {
    MonsterLogic* monster = Spawn();
    ASSERT_NE(monster, nullptr);
    // Kept aside because the monster's own serial is reset to 0 once the pool has it back.
    const uint32_t srl = monster->Srl();
    EventRecorder events;
    events.ListenToMonsterNumbers();
    // The first number of a hit is taken from the shield and the second from the hp.
    monster->OnDamage({20, 0});
    // The shield goes from 30 to -10 and the hp from 100 to -30. Neither is held at 0, and the 10
    // the shield could not cover is not passed on to the hp, which would otherwise be -40.
    monster->OnDamage({40, 130});
    // After death: still offered to the buffs, nothing changes, nothing is posted.
    monster->OnDamage({5, 5});
    EXPECT_THAT(
        events.lines,
        ElementsAre(fmt::format("MonsterShieldChanged {0} 30", srl), fmt::format("MonsterShieldChanged {0} -10", srl),
                    fmt::format("MonsterHpChanged {0} -30", srl), fmt::format("MonsterDead {0}", srl)));
    EXPECT_EQ(monster->Shield(), -10);
    EXPECT_EQ(monster->HP(), -30);
    EXPECT_FALSE(monster->IsExist());
    // The death shows in IsExist at once, but the registry drops the monster only when the battle
    // steps.
    Step();
    EXPECT_FALSE(Registered(srl));
    EXPECT_THAT(Presenter().LinesOf("MonsterDead"), ElementsAre(fmt::format("MonsterDead {0}", srl)));
}

TEST_F(MonsterLogicTest, AMonsterAt1HpCanStillBeHurtAndOneAtExactly0IsDead) {
    MonsterLogic* monster = Spawn();
    ASSERT_NE(monster, nullptr);
    const uint32_t srl = monster->Srl();
    EventRecorder events;
    events.ListenToMonsterNumbers();
    // The monster still has its shield of 50, and the hit reaches the hp all the same, because the
    // split between the two is already made in the damage passed in. A shield part of 0 posts no
    // shield event.
    monster->OnDamage({0, 99});
    EXPECT_TRUE(monster->IsExist()) << "1 hp left";
    monster->OnDamage({0, 1});
    EXPECT_THAT(events.lines,
                ElementsAre(fmt::format("MonsterHpChanged {0} 1", srl), fmt::format("MonsterHpChanged {0} 0", srl),
                            fmt::format("MonsterDead {0}", srl)));
    EXPECT_FALSE(monster->IsExist());
    Step();
    EXPECT_FALSE(Registered(srl));
}

TEST_F(MonsterLogicTest, AHitTheBuffShieldTakesWholePostsNothing) {
    // Registered before AddBuff, which runs the function when buff 30 is first added. Its shield
    // of 100 is larger than the whole hit of 20 + 30, so nothing gets through to the monster's own
    // shield or hp.
    GenCodeFuncs::BuffFirstAddFuncDic().Register(30, [](BuffCmd& cmd) { cmd.AddBuffShieldByValue(100.0f); });
    Load<CSV::CSVBuffConfig_N>("{ [30] = Row{ BuffID = 30, BuffType = 1, Duration = -1 } }");
    MonsterLogic* monster = Spawn();
    ASSERT_NE(monster->GetBuffCmp()->AddBuff(30, nullptr), nullptr);
    EventRecorder events;
    events.ListenToMonsterNumbers();
    monster->OnDamage({20, 30});
    EXPECT_THAT(events.lines, IsEmpty());
    EXPECT_EQ(monster->HP(), 100);
    EXPECT_EQ(monster->Shield(), 50);
    // The shield buff turned the hit shape into the shield circle.
    EXPECT_NE(monster->Shape(), monster->InitShape());
    // The dictionary is shared and outlives the test, so the function must not stay in it for the
    // next one. Clear empties it entirely, not just entry 30.
    GenCodeFuncs::BuffFirstAddFuncDic().Clear();
}

TEST_F(MonsterLogicTest, SlowsAreSharesOfTheSpawnSpeedAndHealsHaveNoCap) {
    MonsterLogic* monster = Spawn();
    monster->ReduceMoveSpeedByPct(30);
    // The second slow takes 30 percent of the spawn speed of 10 again and ends at the same 7.
    // Stacked slows would give 4.9 or 4.
    monster->ReduceMoveSpeedByPct(30);
    EXPECT_FLOAT_EQ(monster->MoveSpeed(), 7.0f);
    monster->RecoverMoveSpeed();
    EXPECT_EQ(monster->MoveSpeed(), 10.0f);
    monster->SetMoveSpeedZero();
    EXPECT_EQ(monster->MoveSpeed(), 0.0f);

    Presenter().Forget();
    // Half of 100 is added to a full monster, which ends at 150 with a MaxHp of 100 from its row.
    monster->AddHpByPct(50);
    EXPECT_EQ(monster->HP(), 150);
    EXPECT_THAT(Presenter().LinesOf("FighterAttrChange"),
                ElementsAre(fmt::format("FighterAttrChange 1 {0} 100 150 1 0", monster->Srl())));
    // A heal by value is not for monsters: logged, nothing changes.
    monster->AddHpByValue(10.0f);
    EXPECT_EQ(monster->HP(), 150);
    EXPECT_TRUE(Logged("AddHpByValue"));
}

TEST_F(MonsterLogicTest, AMoveWithinTheThresholdSendsNothingAndATurnAlwaysDoes) {
    MonsterLogic* monster = Spawn(1, {1.0f, 1.0f});
    Presenter().Forget();
    // A step of about 0.000001 is under the threshold: it is dropped, not saved up, and the
    // presenter hears nothing.
    monster->SetPos(1.000001f, 1.0f);
    EXPECT_EQ(monster->Pos(), engine::Vector2(1.0f, 1.0f));
    EXPECT_THAT(Presenter().Lines(), IsEmpty());
    monster->SetPos(2.0f, 1.0f);
    // The monster was spawned facing (0, -1) already, so this line is sent although the direction
    // does not change.
    monster->SetDir(0.0f, -1.0f);
    EXPECT_THAT(Presenter().Lines(), ElementsAre(fmt::format("MonsterSyncPos {0} (2,1)", monster->Srl()),
                                                 fmt::format("MonsterSyncDir {0} (0,-1)", monster->Srl())));
    EXPECT_EQ(monster->Shape()->Pos(), engine::Vector2(2.0f, 1.0f));
}

TEST_F(MonsterLogicTest, ElitesAndBossesCarryBuff6DriftersBuff1AndOthersNone) {
    // The fixture leaves the buff table empty, so the two type buffs get their rows here, before
    // any spawn asks for them.
    Load<CSV::CSVBuffConfig_N>(
        "{ [1] = Row{ BuffID = 1, BuffType = 1, Duration = -1 }, [6] = Row{ BuffID = 6, BuffType = 1, Duration = -1 } "
        "}");
    struct Case {
        int32_t type;
        std::vector<int32_t> buffs;
    };
    for (const Case& c : {Case{1, {}}, Case{2, {6}}, Case{3, {6}}, Case{4, {1}}}) {
        SCOPED_TRACE(c.type);
        Load<CSV::CSVMonsterConfig_N>(fmt::format("{{ [1] = Row{{ Id = 1, MonsterType = {0}, Hp = 10 }} }}", c.type));
        MonsterLogic* monster = Spawn();
        ASSERT_NE(monster, nullptr);
        std::vector<int32_t> carried;
        for (Buff* buff : monster->GetBuffCmp()->BuffList()) carried.push_back(buff->Id());
        EXPECT_EQ(carried, c.buffs);
    }
}

TEST_F(MonsterLogicTest, TheShieldSwapsInACircleAndAColliderAndTheRowShapeComesBackWhereTheMonsterIs) {
    Load<CSV::CSVAssetConfig>("{ [900] = Row{ ConfigID = 900, BuffEffectScale = 2 } }");
    MonsterLogic* monster = Spawn(1, {1.0f, 2.0f});
    // Kept for the comparison at the end: the swap must leave this object alive and bring the same
    // one back, not a new copy.
    ShapeBase* rowShape = monster->Shape();
    monster->AddShieldShape();
    ASSERT_NE(monster->Shape(), rowShape);
    EXPECT_EQ(monster->Shape()->ShapeType(), EShapeType::Circle);
    // The serial in the name tells one monster's shield object from another's.
    engine::GameObject* colliderObject = engine::GameObject::Find(fmt::format("ShieldCollider_{0}", monster->Srl()));
    ASSERT_NE(colliderObject, nullptr);
    EXPECT_EQ(engine::LayerMask::LayerToName(colliderObject->layer()), "Shield");
    engine::CircleCollider2D* collider = monster->CircleCollider();
    EXPECT_FLOAT_EQ(collider->radius(), 19.5f);
    EXPECT_TRUE(collider->enabled());

    monster->SetPos(5.0f, 6.0f);
    EXPECT_EQ(monster->Shape()->Pos(), engine::Vector2(5.0f, 6.0f));
    EXPECT_EQ(collider->transform()->position(), engine::Vector3(5.0f, 6.0f, 0.0f));
    // Saving a snapshot switches the collider off and loading switches it on again, while the
    // shield stays up throughout.
    monster->SnapSave();
    EXPECT_FALSE(collider->enabled());
    monster->SnapLoad();
    EXPECT_TRUE(collider->enabled());

    // The monster moved while the circle was in use, so the row shape has to be at (5, 6) and not
    // at the spawn point (1, 2). The collider is only disabled and can still be read through the
    // old pointer.
    monster->RemoveShieldShape();
    EXPECT_EQ(monster->Shape(), rowShape);
    EXPECT_EQ(rowShape->Pos(), engine::Vector2(5.0f, 6.0f));
    EXPECT_FALSE(collider->enabled());
}

TEST_F(MonsterLogicTest, ThePoolGetsBackAMonsterWithNothingOfItsLastLife) {
    MonsterLogic* monster = Spawn(1, {1.0f, 2.0f});
    // Put up so that the monster dies with a swapped shape and a collider, which the return to the
    // pool has to clear as well.
    monster->AddShieldShape();
    const uint32_t srl = monster->Srl();
    monster->OnDamage({0, 1000});
    Step();
    ASSERT_FALSE(Registered(srl));
    // The object can still be read after its death because the pool keeps it instead of deleting
    // it.
    EXPECT_EQ(monster->Srl(), 0u);
    EXPECT_EQ(monster->Shape(), nullptr);
    EXPECT_EQ(monster->GetSkillCmp(), nullptr);
    EXPECT_EQ(monster->AIFsm(), nullptr);
    EXPECT_EQ(monster->CurMoveType(), 0);
    EXPECT_EQ(monster->CircleCollider(), nullptr);
    EXPECT_FALSE(monster->IsOutBattleField());
    // The next monster of the pool is built afresh.
    MonsterLogic* next = Spawn(1, {0.0f, 0.0f});
    // The same object comes out again, with its hp back at 100 after the fatal hit and its move
    // type read anew from the slot row.
    EXPECT_EQ(next, monster);
    EXPECT_EQ(next->HP(), 100);
    EXPECT_EQ(next->CurMoveType(), 1);
}

TEST_F(MonsterLogicTest, AMissingRowIsLoggedWithItsTableAndSpawnsNothing) {
    struct Case {
        int32_t scale, slot, round;
        const char* logged;
    };
    // Each case has one bad key of 99 and two good ones, so the logged table name shows which
    // lookup failed.
    for (const Case& c : {Case{99, 1, 1, "CSVMonsterAttrScaleConfig has no row 99"},
                          Case{10, 99, 1, "CSVSpawnMonsterFormConfig has no row 99"},
                          Case{10, 1, 99, "CSVRoundConfig has no row 99"}}) {
        SCOPED_TRACE(c.logged);
        EXPECT_EQ(Spawn(c.slot, {}, {0.0f, -1.0f}, c.scale, c.round), nullptr);
        EXPECT_TRUE(Logged(c.logged));
    }
    // The scale row is found again here and names monster 1, whose table is now empty, so the last
    // of the lookups fails.
    Load<CSV::CSVMonsterConfig_N>("{}");
    EXPECT_EQ(Spawn(), nullptr);
    EXPECT_TRUE(Logged("CSVMonsterConfig_N has no row 1"));
    // Holds after all four failed spawns: none of them left a half-built monster registered.
    EXPECT_FALSE(Registry().IsMonsterExist());
}

TEST_F(MonsterLogicTest, TheLootRollKeepsTheScaledDropUnlessTheDrawReachesTheChance) {
    struct Case {
        const char* loot;
        float scale;
        int32_t chance;
        int32_t id, count;
        int64_t draws;
    };
    // Chance 10000 keeps every roll but 10000 itself; 0 keeps none; a text without a count draws nothing.
    for (const Case& c : {Case{"5#3", 1.5f, 10000, 5, 4, 1}, Case{"5#3", 1.0f, 0, 0, 0, 1},
                          Case{"5", 1.0f, 10000, 0, 0, 0}, Case{"5#-3", 2.0f, 10000, 5, -6, 1}}) {
        SCOPED_TRACE(c.loot);
        Load<CSV::CSVMonsterConfig_N>(fmt::format("{{ [1] = Row{{ Id = 1, Hp = 10, Loot = '{0}' }} }}", c.loot));
        Load<CSV::CSVRoundConfig>(fmt::format(
            "{{ [1] = Row{{ RoundID = 1, HpScale = 1, LootScale = {0}, LootChance = {1} }} }}", c.scale, c.chance));
        MonsterLogic* monster = Spawn();
        // Created after the spawn, so that only the draws of OnLoot are counted.
        DrawCounter draws;
        monster->OnLoot();
        EXPECT_EQ(monster->LootId(), c.id);
        EXPECT_EQ(monster->LootCnt(), c.count);
        EXPECT_EQ(draws.Draws(), c.draws);
    }
}

}  // namespace
}  // namespace game::battletest
