// The presenter: every command id reaches its view operation with its arguments, the
// line-render choice of new bullets, the monster's facing, the delivery switch, clearing,
// and the registry's commands sent through the bridge.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/core/BattleFieldPresenter.h"
#include "battle/core/BridgeFighterPresenter.h"
#include "config/tables/CSVAssetConfig.h"
#include "platform/lua/Lua.h"
#include "tests/battle/cards/FakeEntityCtrlCenter.h"
#include "tests/battle/scene/BattleSceneTest.h"
#include "tests/support/PatchCases.h"

namespace game::testing {
namespace {

using engine::Vector2;
using F = EBattleFieldPresenterFunc;
using Lines = std::vector<std::string>;

// The bullet test uses one asset for each outcome of the lookup: this one has a row with resource
// type 5, the next a row with type 1, and the last no row at all.
constexpr int32_t kLineRenderAsset = 500;
constexpr int32_t kPictureAsset = 501;
constexpr int32_t kAssetWithoutRow = 502;
// Shows up as the 1 that follows the operation name in the expected lines.
const EFactionType kSide = EFactionType::Attacker;

// Joins a real presenter to a fake view. Commands go in through the bridge and come out as text
// lines in the centre, so a test can compare the operation, the arguments and the order in one go.
class BattleFieldPresenterTest : public BattleSceneTest {
protected:
    // The presenter is initialised once with the view root. The root's centre can still be
    // exchanged later without another Init, which the test without an entity centre relies on.
    void SetUp() override {
        BattleSceneTest::SetUp();
        // Row sets the numbers left out to zero, so each row names just what matters here. Asset
        // 502 is left out on purpose.
        Load<CSV::CSVAssetConfig>(
            "{ [500] = Row{ ConfigID = 500, ResourceType = 5 },"
            "  [501] = Row{ ConfigID = 501, ResourceType = 1 } }");
        render.SetCentre(&centre);
        presenter.Init(&render);
    }

    PresenterBridge& Bridge() { return presenter.GetBridge(); }

    // The centre and the render are declared before the presenter, so they are destroyed after it
    // and the pointers handed over in SetUp stay valid for its whole life.
    FakeEntityCtrlCenter centre;
    FakeBattleFieldRender render;
    BattleFieldPresenter presenter;
};

// One command and the exact lines it must leave in the centre. The expectation is a list because a
// single command may cause two view calls, as CreateMonster does, or be compared against none.
struct Case {
    const char* name;
    std::function<void(PresenterBridge&)> run;
    Lines expected;
};

// The numbers within a case mostly differ, so swapped or dropped arguments change the text.
// CreateMonster is the case with two lines: the monster is created with its position alone, and
// its facing follows as a separate MonsterSyncDir.
TEST_F(BattleFieldPresenterTest, EveryCommandReachesItsViewOperationWithItsArguments) {
    // Printed as (1.5,-2), while b is printed as (0,1); the two cannot be mistaken for each other
    // when a command takes both.
    const Vector2 a(1.5f, -2.0f);
    const Vector2 b(0.0f, 1.0f);
    // Typed as uint32_t so that the serial does not travel as a plain int literal; other serials
    // in the cases are spelled uint32_t{...} for the same reason.
    const uint32_t s = 11;
    const Case cases[] = {
        {"CreatAirShip",
         [&](PresenterBridge& p) { p.Run(F::CreatAirShip, kSide, s, 101, 7, a, b); },
         {"CreateAirShip 1 11 101 7 (1.5,-2) (0,1)"}},
        {"AirShipSyncDir", [&](PresenterBridge& p) { p.Run(F::AirShipSyncDir, s, b); }, {"AirShipSyncDir 11 (0,1)"}},
        {"AirShipSyncPos", [&](PresenterBridge& p) { p.Run(F::AirShipSyncPos, s, a); }, {"AirShipSyncPos 11 (1.5,-2)"}},
        {"AirShipDead", [&](PresenterBridge& p) { p.Run(F::AirShipDead, s); }, {"AirShipDead 11"}},
        {"CreateCannon",
         [&](PresenterBridge& p) { p.Run(F::CreateCannon, kSide, s, 3, 4, uint32_t{1}, a, b); },
         {"CreateTurret 1 11 3 4 1 (1.5,-2) (0,1)"}},
        {"CannonSyncDir", [&](PresenterBridge& p) { p.Run(F::CannonSyncDir, s, b); }, {"TurretSyncDir 11 (0,1)"}},
        {"CannonUseSkill", [&](PresenterBridge& p) { p.Run(F::CannonUseSkill, s, 9); }, {"TurretUseSkill 11 9"}},
        {"BulletSyncDir", [&](PresenterBridge& p) { p.Run(F::BulletSyncDir, s, b); }, {"BulletSyncDir 11 (0,1)"}},
        {"BulletSyncPos", [&](PresenterBridge& p) { p.Run(F::BulletSyncPos, s, a); }, {"BulletSyncPos 11 (1.5,-2)"}},
        {"BulletJiGuangSyncPos",
         [&](PresenterBridge& p) { p.Run(F::BulletJiGuangSyncPos, s, a, b); },
         {"BulletJiGuangSyncPos 11 (1.5,-2) (0,1)"}},
        {"BulletJiGuangSyncPos_FanShe",
         [&](PresenterBridge& p) {
             // The path variant takes a whole list of points. It ends in an operation of the same
             // name as the two-point variant, and the expected text differs just in having no
             // spaces between the points.
             p.Run(F::BulletJiGuangSyncPos_FanShe, s, std::vector<Vector2>{a, b, a});
         },
         {"BulletJiGuangSyncPos 11 (1.5,-2)(0,1)(1.5,-2)"}},
        {"BulletHitTarget",
         [&](PresenterBridge& p) {
             // The damage record is written as its two numbers joined by a slash, so {5, 6}
             // becomes 5/6.
             p.Run(F::BulletHitTarget, kSide, s, uint32_t{1}, uint32_t{2}, DamageInfo{5, 6});
         },
         {"BulletHitTarget 1 11 1 2 5/6"}},
        {"BulletDestroy", [&](PresenterBridge& p) { p.Run(F::BulletDestroy, s); }, {"BulletDestroy 11"}},
        {"BuffAddEffect",
         [&](PresenterBridge& p) { p.Run(F::BuffAddEffect, s, uint32_t{12}, 40, true, a); },
         {"BuffAddEffect 11 12 40 true (1.5,-2)"}},
        {"BuffRemoveEffect",
         [&](PresenterBridge& p) { p.Run(F::BuffRemoveEffect, s, uint32_t{12}); },
         {"BuffRemoveEffect 11 12"}},
        {"CreateMonster",
         [&](PresenterBridge& p) { p.Run(F::CreateMonster, kSide, s, 8, a, b); },
         {"CreateMonster 1 11 8 (1.5,-2)", "MonsterSyncDir 11 (0,1)"}},
        {"MonsterUseSkill", [&](PresenterBridge& p) { p.Run(F::MonsterUseSkill, s, 9); }, {"MonsterUseSkill 11 9"}},
        {"MonsterSyncPos", [&](PresenterBridge& p) { p.Run(F::MonsterSyncPos, s, a); }, {"MonsterSyncPos 11 (1.5,-2)"}},
        {"MonsterSyncDir", [&](PresenterBridge& p) { p.Run(F::MonsterSyncDir, s, b); }, {"MonsterSyncDir 11 (0,1)"}},
        {"MonsterDead", [&](PresenterBridge& p) { p.Run(F::MonsterDead, s); }, {"MonsterDead 11"}},
        {"EntityUsedSkill",
         [&](PresenterBridge& p) { p.Run(F::EntityUsedSkill, s, 9, 2); },
         {"EntityUsedSkill 11 9 2"}},
        {"ModifyTowardType", [&](PresenterBridge& p) { p.Run(F::ModifyTowardType, s, 3); }, {"ModifyTowardType 11 3"}},
        {"EntityAmmoRoload",
         [&](PresenterBridge& p) { p.Run(F::EntityAmmoRoload, s, ESkillType::ActiveSkill, 900); },
         {"EntityAmmoRoload 11 1 900"}},
        {"CreateSummons",
         [&](PresenterBridge& p) { p.Run(F::CreateSummons, s, ESummonsType::Gravity, 6, a); },
         {"CreateSummons 11 1 6 (1.5,-2)"}},
        {"CreateSummonsEffect",
         [&](PresenterBridge& p) { p.Run(F::CreateSummonsEffect, 40, 1500, a); },
         {"SummonsAddEffect 40 1500 (1.5,-2)"}},
        {"SummonsDestroy", [&](PresenterBridge& p) { p.Run(F::SummonsDestroy, s); }, {"SummonsDestroy 11"}},
        {"EntityPauseAnim",
         [&](PresenterBridge& p) { p.Run(F::EntityPauseAnim, s, true); },
         {"EntityPauseAnim 11 true"}},
        {"FighterAttrChange",
         [&](PresenterBridge& p) {
             // The values 100 and 80 are passed on in the order given, and the two enums are
             // printed as numbers: Hp as 1 and Buff as 0.
             p.Run(F::FighterAttrChange, kSide, s, 100, 80, EFighterAttrType::Hp, EFighterAttrChangeCause::Buff);
         },
         {"EntityAttrChanged 1 11 100 80 1 0"}},
        {"CreateCba",
         [&](PresenterBridge& p) { p.Run(F::CreateCba, kSide, s, uint32_t{1}, 30, 2, 4); },
         {"CreateCba 1 11 1 30 2 4"}},
        {"CbaSyncPos", [&](PresenterBridge& p) { p.Run(F::CbaSyncPos, s, a); }, {"CbaSyncPos 11 (1.5,-2)"}},
        {"CbaSyncDir", [&](PresenterBridge& p) { p.Run(F::CbaSyncDir, s, b); }, {"CbaSyncDir 11 (0,1)"}},
        {"CbaSyncScale", [&](PresenterBridge& p) { p.Run(F::CbaSyncScale, s, 0.25f); }, {"CbaSyncScale 11 0.25"}},
        {"CbaDestroy", [&](PresenterBridge& p) { p.Run(F::CbaDestroy, s); }, {"CbaDestroy 11"}},
        {"SpinePlayAnimation",
         [&](PresenterBridge& p) { p.Run(F::SpinePlayAnimation, s, "move", true, 1, -1.0f); },
         {"SpinePlayAnimation 11 move true 1 -1"}},
        {"SpineAddAnimation",
         [&](PresenterBridge& p) { p.Run(F::SpineAddAnimation, s, std::string("skill"), false, 2, 0.0f, 1.5f); },
         {"SpineAddAnimation 11 skill false 2 0 1.5"}},
    };
    // The cases share one presenter and one centre, so the recorded lines are emptied before each
    // command; otherwise the second case would still see the line of the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        centre.lines.clear();
        c.run(Bridge());
        // The whole list is compared, so an additional view call fails the case just as a missing
        // one does.
        EXPECT_EQ(centre.lines, c.expected);
    }
    // Checked once after the loop, so an error logged by any of the commands fails the test even
    // when its lines were right.
    EXPECT_TRUE(log->Errors().empty());
}

// The asset's row decides how a bullet is created. With resource type 5 the line-render operation
// is called, and its line has no direction; the other bullets get the normal operation with
// position and direction.
TEST_F(BattleFieldPresenterTest, ABulletOfALineRenderAssetIsCreatedWithoutDirectionAndStillTurns) {
    const Vector2 pos(2.0f, 3.0f);
    const Vector2 dir(1.0f, 0.0f);
    Bridge().Run(F::CreateBullet, kSide, uint32_t{1001}, kLineRenderAsset, 9, 2, pos, dir, 1.5f);
    // The direction left out at creation does not switch off turning: a later BulletSyncDir for
    // the same serial must still arrive.
    Bridge().Run(F::BulletSyncDir, uint32_t{1001}, dir);
    Bridge().Run(F::CreateBullet, kSide, uint32_t{1002}, kPictureAsset, 9, 2, pos, dir, 1.5f);
    // An asset that is missing from the table must not stop the bullet. It is created the normal
    // way, with its direction.
    Bridge().Run(F::CreateBullet, kSide, uint32_t{1003}, kAssetWithoutRow, 9, 2, pos, dir, 1.5f);
    EXPECT_EQ(centre.lines,
              (Lines{"CreatBullet_LineRender 1 1001 500 9 2 (2,3) 1.5", "BulletSyncDir 1001 (1,0)",
                     "CreateBullet 1 1002 501 9 2 (2,3) (1,0) 1.5", "CreateBullet 1 1003 502 9 2 (2,3) (1,0) 1.5"}));
}

// The check covers all log lines and not just the errors, so an id without a handler has to be
// passed over in silence.
TEST_F(BattleFieldPresenterTest, TheUnregisteredIdReachesNothing) {
    Bridge().Run(F::BulletSyncTargetSrl, uint32_t{1}, uint32_t{2});
    EXPECT_TRUE(centre.lines.empty());
    EXPECT_TRUE(log->Lines().empty());
}

// Commands sent while the bridge is disabled are dropped and not queued. After enabling, the
// centre holds only the line of the last call; monster 2 is not created belatedly.
TEST_F(BattleFieldPresenterTest, ADisabledBridgeShowsNothingUntilItIsEnabledAgain) {
    presenter.SetEnable(false);
    Bridge().Run(F::AirShipDead, uint32_t{1});
    Bridge().Run(F::CreateMonster, kSide, uint32_t{2}, 8, Vector2(), Vector2());
    EXPECT_TRUE(centre.lines.empty());
    presenter.SetEnable(true);
    Bridge().Run(F::AirShipDead, uint32_t{1});
    EXPECT_EQ(centre.lines, (Lines{"AirShipDead 1"}));
}

// The pointer is taken before Clear and used after it. Whoever keeps the bridge may therefore go
// on sending: the object stays at the same address, and its commands no longer lead anywhere.
TEST_F(BattleFieldPresenterTest, AfterClearTheBridgeStaysAndReachesNothing) {
    PresenterBridge* bridge = &Bridge();
    presenter.Clear();
    bridge->Run(F::AirShipDead, uint32_t{1});
    bridge->Run(F::BulletDestroy, uint32_t{2});
    EXPECT_EQ(&Bridge(), bridge);
    EXPECT_TRUE(centre.lines.empty());
}

// The three commands take different routes: a plain forward, a creation with a second call for the
// facing, and a bullet that depends on the asset table. Each has to cope with a null centre.
TEST_F(BattleFieldPresenterTest, AViewRootWithoutItsEntityCentreShowsNothing) {
    render.SetCentre(nullptr);
    Bridge().Run(F::AirShipDead, uint32_t{1});
    Bridge().Run(F::CreateMonster, kSide, uint32_t{2}, 8, Vector2(), Vector2());
    Bridge().Run(F::CreateBullet, kSide, uint32_t{3}, kPictureAsset, 9, 2, Vector2(), Vector2(), 1.0f);
    // Setting the centre again is enough to make commands visible, and the ones sent in between
    // are lost.
    render.SetCentre(&centre);
    Bridge().Run(F::AirShipDead, uint32_t{1});
    EXPECT_EQ(centre.lines, (Lines{"AirShipDead 1"}));
}

// The forwarders read the centre in place while no patch is installed: a patch of the
// hooked getter must still answer for every command, of every argument shape.
TEST_F(BattleFieldPresenterTest, APatchOfTheCentresGetterAnswersForEveryForwardedCommand) {
    // Three argument shapes: a serial alone, a serial with a vector, and a serial with two
    // integers.
    const std::function<void(PresenterBridge&)> commands[] = {
        [](PresenterBridge& p) { p.Run(F::AirShipDead, uint32_t{1}); },
        [](PresenterBridge& p) { p.Run(F::BulletSyncPos, uint32_t{2}, Vector2(1.0f, 2.0f)); },
        [](PresenterBridge& p) { p.Run(F::EntityUsedSkill, uint32_t{3}, 40, 2); },
    };
    // The patch replaces the getter with a function that raises an error. The case holds only if
    // that error surfaces from the command as a LuaException, which proves that the command asked
    // the patched getter.
    for (const auto& command : commands) {
        ::testsupport::RunPatchCases({{"BattleFieldPresenter.EntityCtrlCenter",
                                       ::testsupport::MethodNumber(methods::BattleFieldPresenter::EntityCtrlCenter),
                                       "function(self) error('reached') end", [&] {
                                           try {
                                               command(Bridge());
                                           } catch (const lua::LuaException&) {
                                               return true;
                                           }
                                           // Getting here means the command finished without
                                           // calling the patch, so the case fails.
                                           return false;
                                       }}});
    }
    // The error is raised before a centre is returned, so none of the patched commands may have
    // reached a view operation.
    EXPECT_TRUE(centre.lines.empty());
    // With the patches gone, the same command reaches the centre again.
    commands[0](Bridge());
    EXPECT_EQ(centre.lines, (Lines{"AirShipDead 1"}));
}

// Here the commands start one step earlier, at the interface the registry calls. The serials and
// ids pass through its typed parameters, so the test shows that what it sends agrees with what the
// presenter's handlers expect.
TEST_F(BattleFieldPresenterTest, TheRegistrysCommandsArriveThroughTheBridgeWithMatchingArguments) {
    // What a battle field hands its registry.
    IFighterPresenter& registryView = *static_cast<IBattleFieldPresenter&>(presenter).FighterPresenter();
    const Vector2 pos(1.0f, 2.0f);
    const Vector2 dir(0.0f, -1.0f);
    registryView.CreatAirShip(kSide, 1, 101, 7, pos, dir);
    registryView.CreateCannon(kSide, 1001, 3, 4, 1, pos, dir);
    // Gives two lines again, creation and facing, just as when the command is sent to the bridge
    // directly.
    registryView.CreateMonster(kSide, 5001, 8, pos, dir);
    registryView.AirShipDead(1);
    registryView.BulletDestroy(30001);
    registryView.MonsterDead(5001);
    registryView.SummonsDestroy(40001);
    registryView.CbaDestroy(4001);
    EXPECT_EQ(centre.lines,
              (Lines{"CreateAirShip 1 1 101 7 (1,2) (0,-1)", "CreateTurret 1 1001 3 4 1 (1,2) (0,-1)",
                     "CreateMonster 1 5001 8 (1,2)", "MonsterSyncDir 5001 (0,-1)", "AirShipDead 1",
                     "BulletDestroy 30001", "MonsterDead 5001", "SummonsDestroy 40001", "CbaDestroy 4001"}));
    EXPECT_TRUE(log->Errors().empty());

    centre.lines.clear();
    // Switching off through the battle field's interface also silences the registry's view,
    // although that view was fetched while the presenter was enabled.
    static_cast<IBattleFieldPresenter&>(presenter).SetEnable(false);
    registryView.AirShipDead(1);
    EXPECT_TRUE(centre.lines.empty());
}

}  // namespace
}  // namespace game::testing
