// Buffs on a ship of a running battle, with a small table of generated functions of the
// tests' own: adding, stacking, conflicts, time, flags, shields, push-back, intervals and
// the damage-scale sum.

#include <gmock/gmock.h>

#include "battle/core/GenCodeFuncs.h"
#include "battle/core/ShapeBase.h"
#include "platform/engine/LayerMask.h"
#include "battle/weapons/BlackBoard.h"
#include "battle/weapons/BuffCmd.h"
#include "battle/weapons/BuffComponent.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Physics2D.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/kit/BattleKitTest.h"
#include "tests/battle/kit/EventRecorder.h"
#include "tests/battle/registry/RegistryFakes.h"

namespace game::battletest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Buff rows: 10 lasts 600 ms with flags 1 and 3 and stacks to 2; 11 is instant; 12 never ends and stacks
// to 3; 13 lists flags out of range beside 32; 14 pauses the animation; 20 to 23 share conflict
// group 5 (priorities 2, 1, 2, 3; 23 replaces within the group); 30 is a shield of 100; 40 runs its interval every 240
// ms for 1000 ms; 41 has an interval of 0; 50 pushes back at 100 units per second; 60 and 61 reduce by 40 and deepen
// by 6.
constexpr const char* kBuffRows =
    "{ [10] = Row{ BuffID = 10, BuffType = 1, Duration = 600, Effect = 501, CtrlFlag = { 1, 3 }, BuffoverlapLimit = 2 "
    "},"
    "  [11] = Row{ BuffID = 11, BuffType = 3, Duration = 600, Effect = 502 },"
    "  [12] = Row{ BuffID = 12, BuffType = 1, Duration = -1, BuffoverlapLimit = 3 },"
    "  [13] = Row{ BuffID = 13, BuffType = 1, Duration = -1, CtrlFlag = { 33, -1, 32 } },"
    "  [14] = Row{ BuffID = 14, BuffType = 1, Duration = -1 },"
    "  [20] = Row{ BuffID = 20, BuffType = 1, Duration = -1, ConflictID = 5, Priority = 2 },"
    "  [21] = Row{ BuffID = 21, BuffType = 1, Duration = -1, ConflictID = 5, Priority = 1 },"
    "  [22] = Row{ BuffID = 22, BuffType = 1, Duration = -1, ConflictID = 5, Priority = 2 },"
    "  [23] = Row{ BuffID = 23, BuffType = 1, Duration = -1, ConflictID = 5, Priority = 3, ReplacePriority = { 5 } },"
    "  [30] = Row{ BuffID = 30, BuffType = 1, Duration = -1, Effect = 503 },"
    "  [40] = Row{ BuffID = 40, BuffType = 2, Duration = 1000, IntervalTime = 240 },"
    "  [41] = Row{ BuffID = 41, BuffType = 2, Duration = 1000, IntervalTime = 0 },"
    "  [50] = Row{ BuffID = 50, BuffType = 1, Duration = -1 },"
    "  [60] = Row{ BuffID = 60, BuffType = 1, Duration = -1 },"
    "  [61] = Row{ BuffID = 61, BuffType = 1, Duration = -1 } }";

// Puts a Defense ship and an Attacker ship into a running battle and works on the buff component
// of the first. Every registered function journals its moment and id before it acts, so a test can
// read from `journal` which commands ran and in what order. Time moves by Step, 120 ms each.
class BuffTest : public BattleKitTest {
protected:
    void SetUp() override {
        BattleKitTest::SetUp();
        Load<CSV::CSVBuffConfig_N>(kBuffRows);
        Install();
        // The order matters: ShipOf(0) is the Defense ship the tests act on, and ShipOf(1) is the
        // Attacker used as the caster of the push-back.
        script.AddShip(EFactionType::Defense, 1, 1000, 0, OWN_PLAYER);
        script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
        StartPvp();
        // Both pointers belong to the battle and are fetched once StartPvp has started it. The
        // fixture only borrows them.
        ship = ShipOf(0);
        buffs = ship->GetBuffCmp();
    }

    void TearDown() override {
        // The registered functions capture this fixture, and the tables are shared by the whole
        // process, so they are emptied before the fixture goes.
        for (auto* table : Tables()) table->Clear();
        BattleKitTest::TearDown();
    }

    // The order of the tables must match the names in Install: first add, interval, repeated add,
    // removal. Swapping two entries here would journal moments under the wrong name.
    static std::vector<GenCodeFuncTable<BuffCmd>*> Tables() {
        return {&GenCodeFuncs::BuffFirstAddFuncDic(), &GenCodeFuncs::BuffIntervalTimeFuncDic(),
                &GenCodeFuncs::BuffMultiAddFuncDic(), &GenCodeFuncs::BuffRemoveFuncDic()};
    }

    // Every buff id journals its moments; some also act.
    void Install() {
        const char* const moments[] = {"first", "interval", "again", "remove"};
        // An id missing from this list would still be a valid row but would journal nothing, so a
        // new buff row needs its id here as well.
        for (int32_t id : {10, 11, 12, 13, 14, 20, 21, 22, 23, 30, 40, 41, 50, 60, 61}) {
            for (int moment = 0; moment < 4; ++moment) {
                // `name` is copied into the function as a pointer to a string literal, so it stays
                // valid after the local array is gone.
                Tables()[moment]->Register(id, [this, id, name = moments[moment]](BuffCmd& cmd) {
                    journal.push_back(fmt::format("{0} {1}", name, id));
                    Act(id, name, cmd);
                });
            }
        }
    }

    // Holds the few buffs that do more than journal; other pairs of id and moment fall through.
    // The shield of 100.9 loses its fraction, as the shield test reads a maximum of 100. Its
    // removal names effect 25077 and 0.7 seconds, which that test looks for too.
    static void Act(int32_t id, const std::string& moment, BuffCmd& cmd) {
        if (id == 30 && moment == "first") cmd.AddBuffShieldByValue(100.9f);
        if (id == 30 && moment == "remove") cmd.RemoveBuffShield(25077, 0.7f);
        if (id == 50 && moment == "first") cmd.AddBackAffact(100.0f);
        if (id == 14 && moment == "first") cmd.PauseAnim(true);
        if (id == 60 && moment == "first") cmd.BlackBoard()->WriteInt("DamageReduce", 40);
        if (id == 61 && moment == "first") cmd.BlackBoard()->WriteInt("DamageDeepen", 6);
    }

    AirShipBase* ship = nullptr;
    BuffComponent* buffs = nullptr;
    std::vector<std::string> journal;
};

// Row 10 lists flags 1 and 3, so the unlisted 2 between them has to read false, and 0, which is no
// flag at all, as well. The ship can still move because flag 2 is missing; the push-back test
// shows the opposite.
TEST_F(BuffTest, FlagsAreAnsweredByTheirBits) {
    ASSERT_NE(buffs->AddBuff(10, nullptr), nullptr);
    EXPECT_TRUE(buffs->HasCtrlFlag(1));
    EXPECT_TRUE(buffs->HasCtrlFlag(3));
    EXPECT_FALSE(buffs->HasCtrlFlag(2));
    EXPECT_FALSE(buffs->HasCtrlFlag(0));
    EXPECT_TRUE(ship->CheckIsCanMove());
}

// Flag n sits on bit n - 1. A shift taken modulo 32 would put 33 on bit 0, which is flag 1, and -1
// on bit 30, which is flag 31. The valid 32 comes last in the row, so it also proves that a bad
// entry does not end the reading of the list.
TEST_F(BuffTest, FlagsOutsideOneTo32AreSkippedWithALogInsteadOfWrappingOntoRealFlags) {
    ASSERT_NE(buffs->AddBuff(13, nullptr), nullptr);
    EXPECT_TRUE(buffs->HasCtrlFlag(32));
    EXPECT_FALSE(buffs->HasCtrlFlag(1)) << "33 would wrap onto Stealth";
    EXPECT_FALSE(buffs->HasCtrlFlag(31)) << "-1 would wrap onto bit 30";
    EXPECT_FALSE(buffs->HasCtrlFlag(33));
    EXPECT_TRUE(testing::AnyContains(log->Errors(), "buff 13: control flag 33 is outside 1 to 32"));
    EXPECT_TRUE(testing::AnyContains(log->Errors(), "buff 13: control flag -1 is outside 1 to 32"));
}

TEST_F(BuffTest, OnlyAFighterThatTakesBuffCommandsPausesItsAnimation) {
    Presenter().Forget();
    buffs->AddBuff(14, nullptr);
    EXPECT_THAT(Presenter().LinesOf("EntityPauseAnim"),
                ElementsAre(fmt::format("EntityPauseAnim {0} true", ship->Srl())));
    // The same buff on a fighter that is no IBuffOwner. The presenter is made to forget the ship's
    // line first, so the empty result speaks for this fighter alone.
    testing::Journal notes;
    testing::FakeFighter plain;
    plain.Setup(&notes, 77, EFighterType::Cannon, EFactionType::Defense, {}, engine::Vector2::up(), 0, 0.0f);
    BuffComponent plainBuffs;
    plainBuffs.Init(&plain);
    Presenter().Forget();
    plainBuffs.AddBuff(14, nullptr);
    EXPECT_THAT(Presenter().LinesOf("EntityPauseAnim"), IsEmpty());
    plainBuffs.Clear();
}

// The second add comes at 360 ms and leaves the end where it was. At 720 ms the 600 are over but
// the buff is still listed; the seventh step, at 840 ms, takes it out. A refresh at 360 would have
// kept it until at least 960.
TEST_F(BuffTest, ABuffOf600MsStackedAt360GoesAtTheUpdateAfter720WithItsRemovalCommands) {
    Presenter().Forget();
    Buff* buff = buffs->AddBuff(10, nullptr);
    ASSERT_NE(buff, nullptr);
    // The number 30000001 returns in the removal line at the end, which ties the removal to the
    // effect shown here; 501 is the Effect of row 10.
    EXPECT_THAT(Presenter().LinesOf("BuffAddEffect"),
                ElementsAre(::testing::StartsWith(fmt::format("BuffAddEffect {0} 30000001 501 false", ship->Srl()))));
    Step(3);
    // A repeated add hands back the buff already there, so callers holding the pointer keep a
    // valid one.
    EXPECT_EQ(buffs->AddBuff(10, nullptr), buff);
    Step(3);  // 720 ms
    EXPECT_EQ(buffs->BuffList().size(), 1u);
    EXPECT_THAT(journal, ElementsAre("first 10", "again 10"));
    Step();
    EXPECT_TRUE(buffs->BuffList().empty()) << "the stack did not refresh the time";
    EXPECT_THAT(journal, ElementsAre("first 10", "again 10", "remove 10"));
    EXPECT_THAT(Presenter().LinesOf("BuffRemoveEffect"),
                ElementsAre(fmt::format("BuffRemoveEffect {0} 30000001", ship->Srl())));
}

TEST_F(BuffTest, AnInstantBuffRunsItsFirstAddOnlyAndIsNotKept) {
    Presenter().Forget();
    // Null does not mean that nothing happened: the first-add function has run, but there is no
    // kept buff to return. The row's Duration and Effect play no part for this type, so no removal
    // follows and no effect is shown.
    EXPECT_EQ(buffs->AddBuff(11, nullptr), nullptr);
    Step(10);
    EXPECT_THAT(journal, ElementsAre("first 11"));
    EXPECT_TRUE(buffs->BuffList().empty());
    EXPECT_THAT(Presenter().LinesOf("BuffAddEffect"), IsEmpty());
}

TEST_F(BuffTest, AddingAPresentBuffStacksUpToItsLimitWithoutRefreshingIt) {
    Buff* first = buffs->AddBuff(12, nullptr);
    // Five adds in all against a limit of 3: the first creates the buff, the next two stack and
    // journal "again", and the last two return the same buff without running anything.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(buffs->AddBuff(12, nullptr), first);
    EXPECT_EQ(first->CurStack(), 3);
    EXPECT_THAT(journal, ElementsAre("first 12", "again 12", "again 12"));
    Step(100);  // a negative duration never ends
    EXPECT_EQ(buffs->BuffList().size(), 1u);
}

// All four rows share group 5. Priority 1 is refused beside a present 2, while an equal 2 is let
// in next to it. A refused add leaves no trace in the journal, since its first-add function does
// not run.
TEST_F(BuffTest, AConflictGroupRefusesLowerPrioritiesAndReplacesOnlyTheSameId) {
    struct Case {
        std::vector<int32_t> added;
        std::vector<int32_t> kept;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {{20, 21}, {20}, {"first 20"}},
        {{20, 22}, {20, 22}, {"first 20", "first 22"}},
        // 23 names its own group: a present 23 is removed and added afresh, 20 stays.
        {{20, 23, 23}, {20, 23}, {"first 20", "first 23", "remove 23", "first 23"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added.size());
        for (int32_t id : c.added) buffs->AddBuff(id, nullptr);
        std::vector<int32_t> kept;
        for (const Buff* buff : buffs->BuffList()) kept.push_back(buff->Id());
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(journal, c.journal);
        // Clear runs no removal functions, and Init binds the emptied component to the ship again,
        // so each case starts without buffs from the one before.
        buffs->Clear();
        buffs->Init(ship);
        journal.clear();
    }
}

// The shield may go below zero and stays in place until the next update. The first hit therefore
// costs no hull points, however large it is, and the second meets a spent shield that no longer
// protects.
TEST_F(BuffTest, AShieldTakesAWholeHitThenBreaksAndTheBuffGoesAtTheNextUpdate) {
    EventRecorder events;
    events.ListenToShipNumbers();
    ASSERT_NE(buffs->AddBuff(30, nullptr), nullptr);
    EXPECT_NE(ship->Shape(), nullptr);
    EXPECT_EQ(ship->Shape()->ShapeType(), EShapeType::Circle);
    engine::GameObject* collider = engine::GameObject::Find(fmt::format("ShieldCollider_{0}", ship->Srl()));
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(engine::LayerMask::LayerToName(collider->layer()), "Shield");
    EXPECT_TRUE(ship->CircleCollider()->enabled());
    EXPECT_FLOAT_EQ(ship->CircleCollider()->radius(), 13.0f);

    // The hit of 5000 falls on a shield of 100, leaving 100 - 5000 = -4900. Nothing spills over,
    // so the ship keeps its 1000 points and hasShield stays true.
    ship->OnDamage({0, 5000});
    EXPECT_EQ(ship->HP(), 1000);
    EXPECT_THAT(events.lines, ElementsAre(fmt::format("AirShipBuffShieldChanged {0}", ship->Srl())));
    const AirShipBase::BuffShieldValue shield = ship->GetBuffShieldValue();
    EXPECT_TRUE(shield.hasShield);
    EXPECT_EQ(shield.value, -4900);
    EXPECT_EQ(shield.maxValue, 100);

    // With the shield at -4900 this hit goes to the hull: 1000 - 30 = 970. The buff has still not
    // been removed, as no update has run in between.
    ship->OnDamage({0, 30});
    EXPECT_EQ(ship->HP(), 970);
    // Forgets the effect shown when the buff was added, so the lines read below hold just what the
    // break itself shows.
    Presenter().Forget();
    Step();
    EXPECT_TRUE(buffs->BuffList().empty());
    EXPECT_THAT(journal, ElementsAre("first 30", "remove 30"));
    EXPECT_FALSE(ship->CircleCollider()->enabled());
    EXPECT_FALSE(ship->GetBuffShieldValue().hasShield);
    // The break effect shows for 0.7 s of real time, whatever the battle does meanwhile.
    EXPECT_THAT(Presenter().LinesOf("BuffAddEffect"),
                ElementsAre(::testing::StartsWith(fmt::format("BuffAddEffect {0} 30000002 25077 true", ship->Srl()))));
    // With the battle paused, its own time cannot end the effect. Seven frames of 0.12 s make 0.84
    // s, just past the 0.7 s asked for.
    mgr->PauseBattle();
    Frames(7, 0.12f);
    EXPECT_THAT(Presenter().LinesOf("BuffRemoveEffect"),
                Contains(fmt::format("BuffRemoveEffect {0} 30000002", ship->Srl())));
}

// Row 50 lists no control flags, so flag 2 and the lost ability to move come from the push-back
// command itself. The caster has to be given here, because the direction leads away from it.
TEST_F(BuffTest, APushBackLimitsMovesAndMovesTheShipAwayFromTheCaster) {
    AirShipBase* caster = ShipOf(1);
    const engine::Vector2 start = ship->Pos();
    ASSERT_NE(buffs->AddBuff(50, caster), nullptr);
    EXPECT_TRUE(buffs->HasCtrlFlag(2));
    EXPECT_FALSE(ship->CheckIsCanMove());
    Step();
    // The defender stands below the attacker: 100 units per second for 120 ms, downwards.
    EXPECT_FLOAT_EQ(ship->Pos().x, start.x);
    // 100 units per second * 0.12 s = 12 units for the single step.
    EXPECT_FLOAT_EQ(ship->Pos().y, start.y - 12.0f);
}

TEST_F(BuffTest, IntervalsRunAtMostOncePerStepAndAnIntervalOf0IsLoggedEveryStep) {
    buffs->AddBuff(40, nullptr);
    // Ten steps are 1200 ms, enough for the 1000 ms buff to end and for its removal function to
    // run as the last entry.
    Step(10);
    // 120 ms steps: the intervals fall at 240, 480, 720 and 960; at 1080 the buff has ended.
    EXPECT_THAT(journal,
                ElementsAre("first 40", "interval 40", "interval 40", "interval 40", "interval 40", "remove 40"));
    journal.clear();
    buffs->AddBuff(41, nullptr);
    Step(3);
    // Held in one local copy so that begin and end below come from the same vector.
    const std::vector<std::string> errors = log->Errors();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) {
                                // Matched by the text of the log line, so rewording that message
                                // breaks the count. Three steps give three lines, and the journal
                                // shows that the interval function was not run in any of them.
                                return line.find("周期性buff间隔时间必须大于等于0 BuffID=41") != std::string::npos;
                            }),
              3);
    EXPECT_THAT(journal, ElementsAre("first 41"));
}

// Each buff writes to its own blackboard and the component adds them up: 40 - 6 = 34. Without
// buffs the sum is 0.
TEST_F(BuffTest, TheDamageScaleSumsReductionsLessDeepens) {
    EXPECT_EQ(buffs->CalDamageScale(), 0);
    buffs->AddBuff(60, nullptr);
    buffs->AddBuff(61, nullptr);
    EXPECT_EQ(buffs->CalDamageScale(), 34);
}

TEST_F(BuffTest, ClearReturnsTheBuffsWithoutTheirRemovalCommands) {
    buffs->AddBuff(10, nullptr);
    Presenter().Forget();
    // Unlike a buff that runs out, a cleared one journals no "remove" and tells the presenter
    // nothing, although its effect was shown at the add. Code that relies on removal commands
    // cannot use Clear for it.
    buffs->Clear();
    EXPECT_TRUE(buffs->BuffList().empty());
    EXPECT_THAT(journal, ElementsAre("first 10"));
    EXPECT_THAT(Presenter().Lines(), IsEmpty());
}

}  // namespace
}  // namespace game::battletest
