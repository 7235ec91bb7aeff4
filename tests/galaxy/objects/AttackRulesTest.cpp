/*
 * Drives the player's attack, sun monster and entrust requests through State() and reads the
 * outcome in two places: the toasts collected by a stub Lua script and the requests kept by the
 * proxy's log. The inputs are the answers of AttackWorld and the own fighter record, which a case
 * changes before it makes its call. World, scripts and proxy have to be installed before that
 * call. Between table cases SetUpCase() restores the inputs and empties the request log, while
 * Toasts() empties the toasts as it reads them.
 */
#include <gtest/gtest.h>

#include "config/tables/CSVLicenceConfig.h"
#include "core/lua/LuaScriptManager.h"
#include "network/BattleServerProxy.h"
#include "platform/engine/Time.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/core/LogCapture.h"
#include "tests/galaxy/objects/GalaxyObjectsFixture.h"
#include "tests/lua/ScriptFixture.h"
#include "tests/support/RequestLog.h"

namespace game::testing {
namespace {

constexpr std::int64_t kTarget = 42;

// A galaxy mode that answers the attack rules' questions as the test sets them.
class AttackWorld final : public IGalaxyWorld {
public:
    bool HasRoom() const override { return true; }
    void ResetRoomFighterInfo(const std::shared_ptr<pb::ProtoFighterInfo>&) override {}
    void RecreateRoomMine(const pb::ProtoGalaxyMineInfo&) override {}
    void RemoveRoomMine(std::int32_t) override {}
    std::int32_t GetMaxGalaxyBagLoad() const override { return 0; }
    float GetChallangeTime(std::int64_t) const override { return challengeTime; }
    // The same answer for whichever fleet is asked about; an empty optional stands for a fleet
    // without a status.
    std::optional<std::int32_t> FleetMainShipStatus(std::int64_t) const override { return status; }
    bool CheckSelfFleetBuffExist(std::int32_t type) const override { return type == 106 && ownCover; }
    // Bound to the target's id, so that a rule asking about another fleet would get no cover and
    // its case would fail.
    bool CheckOtherFleetBuffExist(std::int64_t id, std::int32_t type) const override {
        return id == kTarget && type == 106 && targetCover;
    }

    float challengeTime = 0.0f;
    std::optional<std::int32_t> status;
    bool ownCover = false;
    bool targetCover = false;
};

class AttackRulesTest : public GalaxyObjectsTest {
protected:
    void SetUp() override {
        GalaxyObjectsTest::SetUp();
        GalaxyObjectsServices::InstallWorld(&attackWorld);
        // The stub lang puts "T:" before the key, so an expected toast such as
        // "T:Galaxy_Flighting_Tip" proves that the text went through the language lookup and was
        // not shown as a raw key.
        scripts.files["main"] = R"(
            function lang(key) return 'T:' .. key end
            toasts = {}
            function Toast(text) toasts[#toasts + 1] = text end
        )";
        LuaScriptManager& lua = LuaScriptManager::Instance();
        // The loader goes in before Init and StartGame, so that the scripts they ask for are found
        // among the in-memory files.
        lua.SetScriptLoader(&scripts);
        lua.Init();
        lua.StartGame();
        GalaxyObjectsServices::InstallBattleProxy(&proxy);
        // Row 1 is the licence row of level 2, whose first number, 5, is the day's limit. Row 2
        // has level 3 but another Type, so an own level of 3 still finds no licence row: a lookup
        // by level alone would take row 2 and spoil that case.
        Load<CSV::CSVLicenceConfig>(
            "{ [1] = Row{ ID = 1, Type = 3, Level = 2, Param = '5;9' },"
            "  [2] = Row{ ID = 2, Type = 1, Level = 3, Param = '9' } }");
        SetUpCase();
        State().startDeclareBattle = false;
        State().galaySunMonster = nullptr;
    }
    // An own record with one plunder left (licence level 2 allows 5, 4 used), nothing
    // else refusing, nothing sent.
    void SetUpCase() {
        own = std::make_shared<pb::ProtoFighterInfo>();
        own->SetBattleLicenceLv(2);
        own->SetBattleLicenceCnt(4);
        // State and the fixture share this one record, so a case that changes own changes what the
        // rules read.
        State().MyFightInfo = own;
        State().IsLifesavingShip = false;
        // Assigned in place: the address handed to InstallWorld stays the same while the answers
        // go back to their defaults.
        attackWorld = AttackWorld{};
        sent->requests.clear();
    }
    void TearDown() override {
        GalaxyObjectsServices::InstallBattleProxy(nullptr);
        State().MyFightInfo = nullptr;
        State().IsLifesavingShip = false;
        // The script manager outlives the test and scripts is a member of the fixture, so the
        // pointer has to go before the fixture is destroyed.
        LuaScriptManager::Instance().SetScriptLoader(nullptr);
        GalaxyObjectsTest::TearDown();
    }
    // Joins the collected toasts with commas and starts a new table, so a call returns what was
    // shown since the previous one, or an empty string if nothing was. Two notices at once would
    // come back as "a,b" and match no single expected text.
    std::string Toasts() {
        lua::State& state = *LuaScriptManager::Instance().Luaenv();
        state.DoString("joined = table.concat(toasts, ',') toasts = {}", "chunk");
        return state.GetGlobal<std::string>("joined");
    }

    luatest::MemoryScripts scripts;
    std::shared_ptr<battletest::RequestLog> sent = std::make_shared<battletest::RequestLog>();
    // Has to stay below sent: members are initialised in the order of declaration, and the proxy
    // takes the log at construction.
    BattleServerProxy proxy{sent};
    AttackWorld attackWorld;
    std::shared_ptr<pb::ProtoFighterInfo> own;
};

// Each case starts from a state in which the attack passes and breaks it, so the expected notice
// can be traced to what arrange changed. An exact match on the text also rules out a second notice
// from a later rule.
TEST_F(AttackRulesTest, EachRuleRefusesWithItsNoticeInOrder) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* toast;
    };
    const std::vector<Case> cases = {
        {"lifesaving over everything",
         [this] {
             // Three rules would refuse here, lifesaving, a fighting target and the own cover. The
             // single lifesaving toast shows that this rule is asked before the other two and ends
             // the check.
             State().IsLifesavingShip = true;
             attackWorld.status = 1;
             attackWorld.ownCover = true;
         },
         "T:Lifesaving_Mode_Limitation"},
        {"no licence row of the level", [this] { own->SetBattleLicenceLv(3); }, "T:galaxy_fighting_max_num"},
        {"the day's plunders used up", [this] { own->SetBattleLicenceCnt(5); }, "T:galaxy_fighting_max_num"},
        {"no own record", [this] { State().MyFightInfo = nullptr; }, "T:galaxy_fighting_max_num"},
        {"target fighting (1)", [this] { attackWorld.status = 1; }, "T:Galaxy_Flighting_Tip"},
        {"target fighting (3)", [this] { attackWorld.status = 3; }, "T:Galaxy_Flighting_Tip"},
        {"fail guard running", [this] { attackWorld.challengeTime = engine::Time::time() + 1.0f; },
         "T:galaxy_fail_guard_time"},
        {"own cover", [this] { attackWorld.ownCover = true; }, "T:Galaxy_Shield_Attack_tip"},
        {"target cover", [this] { attackWorld.targetCover = true; }, "T:Galaxy_Shield_Attack_tip"},
    };
    for (const Case& c : cases) {
        SetUpCase();
        c.arrange();
        State().SendGalaxyPlayerAttack(kTarget, 30.0f);
        EXPECT_EQ(Toasts(), c.toast) << c.name;
        EXPECT_TRUE(sent->requests.empty()) << c.name;
    }
}

// The challenge time is the end of the target's protection: the guard refuses before it
// and lets the attack through from it on, whatever guard time the caller passes.
TEST_F(AttackRulesTest, TheFailGuardRefusesUntilTheChallengeTimeOnly) {
    // Moves the clock on, so that "40 s ago" is still a time above 0 and differs from the 0 of a
    // target never challenged.
    Seconds(100.0f);
    const float now = engine::Time::time();
    struct Case {
        const char* name;
        float challengeTime;
        bool refused;
    };
    // The caller passes a guard time of 30 s, and the ended protections lie on both sides of it, 1
    // s and 40 s ago. Both have to pass; a rule that added the 30 s to the challenge time would
    // still refuse the first of them.
    for (const Case& c :
         {Case{"protected for 5 s more", now + 5.0f, true}, Case{"protection ended 1 s ago", now - 1.0f, false},
          Case{"protection ended 40 s ago", now - 40.0f, false}, Case{"never challenged", 0.0f, false}}) {
        SetUpCase();
        attackWorld.challengeTime = c.challengeTime;
        State().SendGalaxyPlayerAttack(kTarget, 30.0f);
        EXPECT_EQ(Toasts(), c.refused ? "T:galaxy_fail_guard_time" : "") << c.name;
        // The toast and the request exclude each other: a refusal shows the notice and sends
        // nothing, a pass sends one request silently.
        EXPECT_EQ(sent->requests.size(), c.refused ? 0u : 1u) << c.name;
    }
}

TEST_F(AttackRulesTest, AllPassingSendsTheChallenge) {
    // Status 2 lets the attack through, unlike 1 and 3, so the rule can't simply test whether a
    // status is present.
    attackWorld.status = 2;
    State().SendGalaxyPlayerAttack(kTarget, 30.0f);
    EXPECT_EQ(Toasts(), "");
    EXPECT_EQ(sent->Only<pb::C2SChallangeGalaxyEnemy>().playerId(), kTarget);
    EXPECT_EQ(pb::C2SChallangeGalaxyEnemy::Info().command, 106008);
}

TEST_F(AttackRulesTest, SunMonsterDeclarationAndEntrust) {
    // SetUp left galaySunMonster null, and without a monster nothing may be sent.
    State().SendChallengeBattleSunMonster();
    EXPECT_TRUE(sent->requests.empty()) << "no monster noticed";
    State().galaySunMonster = std::make_shared<pb::ProtoBattleSunMonsterInfo>();
    State().galaySunMonster->SetSrlId(77);
    State().IsLifesavingShip = true;
    State().SendChallengeBattleSunMonster();
    // This is the first read of the toasts in the test, so the exact match also shows that the
    // earlier attempt without a monster gave no notice.
    EXPECT_EQ(Toasts(), "T:Lifesaving_Mode_Limitation");
    State().IsLifesavingShip = false;
    State().SendChallengeBattleSunMonster();
    EXPECT_EQ(sent->Only<pb::C2SChallengeBattleSunMonster>().monsterSrlId(), 77);

    // Three calls and one request: the first finds no declaration started, the second sends the
    // stop, and the third sends nothing more because the second has ended the declaration.
    State().StopDeclareBattleSun();
    State().startDeclareBattle = true;
    State().StopDeclareBattleSun();
    State().StopDeclareBattleSun();
    EXPECT_EQ(sent->All<pb::C2SStopDeclareBattleSun>().size(), 1u);

    // An entrust id of 0 is logged as an error and not sent, while 8 goes out unchanged. The
    // capture has to exist before the call whose error it is to catch.
    LogCapture log;
    State().SendC2SFinishEntrust(0);
    EXPECT_TRUE(sent->All<pb::C2SFinishEntrust>().empty());
    EXPECT_TRUE(AnyContains(log.Errors(), "发送完成事件ID为0"));
    State().SendC2SFinishEntrust(8);
    EXPECT_EQ(sent->Only<pb::C2SFinishEntrust>().entrustId(), 8);
}

}  // namespace
}  // namespace game::testing
