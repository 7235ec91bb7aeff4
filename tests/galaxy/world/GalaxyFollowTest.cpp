// Following a leader: the leader's position sent at most every syncMoveTime with a waiting
// record replaced by a newer one, a lost leader, the cancel's two requests, the jump after
// the leader (or the toast when the level is too low), and the chain lengths over the
// room's fleets.
#include <gtest/gtest.h>

#include "config/tables/CSVGalaxyConfig.h"
#include "core/lua/LuaScriptManager.h"
#include "galaxy/world/GalaxyFollow.h"
#include "galaxy/world/GalaxyManager.h"
#include "network/PlayerManager.h"
#include "tests/galaxy/world/GalaxyWorldFixture.h"
#include "tests/lua/ScriptFixture.h"

namespace game::testing {
namespace {

// Feeds leader ids and leader records to the follow state, runs engine frames, and reads the
// result from the battle requests, the posted events and the Lua toasts. SetUp gives a send
// interval of 0.5 s, a chain limit of 4 and an invite range of 10, and a small Lua script supplies
// the text lookup and the toast list. The tests enter galaxy 5 first, and those that check
// requests call Forget after their preparation so that only the step under test is seen.
constexpr int64_t kSelf = 1;

class GalaxyFollowTest : public GalaxyWorldTest {
protected:
    void SetUp() override {
        GalaxyWorldTest::SetUp();
        LoadGlobals(
            "{ Row{ ID = 1, Type = 1, Key = 'GalaxyShipSaveTime', Value = '10' },"
            "  Row{ ID = 2, Type = 1, Key = 'ShipMoveSynTime', Value = '0.5' },"
            "  Row{ ID = 3, Type = 1, Key = 'FleetFollowingLevel', Value = '4' },"
            "  Row{ ID = 4, Type = 1, Key = 'FleetFollowingRequestRange', Value = '10' } }");
        // Galaxy 6 asks for level 30, the edge that the two jump tests touch from both sides with
        // levels 30 and 29.
        Load<CSV::CSVGalaxyConfig>(
            "{ [5] = Row{ GalaxyID = 5, MapID = 5, Staticid = {} },"
            "  [6] = Row{ GalaxyID = 6, MapID = 5, Level = 30, Staticid = {} } }");
        // lang marks a looked-up key with "T:", so an expected text shows which key was asked for.
        // Key 9980 alone answers with a pattern whose {0} is to be filled in.
        scripts.files["main"] = R"(
            function lang(key) if key == 9980 then return 'level {0}' end return 'T:' .. tostring(key) end
            toasts = {}
            function Toast(text) toasts[#toasts + 1] = text end
        )";
        LuaScriptManager& lua = LuaScriptManager::Instance();
        // The loader has to be in place before Init and StartGame, because the main script exists
        // only in this fixture's memory.
        lua.SetScriptLoader(&scripts);
        lua.Init();
        lua.StartGame();
    }
    void TearDown() override {
        // The manager is shared and outlives the fixture, so it must drop its pointer to scripts
        // before that member is destroyed. The player level is shared too and goes back to 0.
        LuaScriptManager::Instance().SetScriptLoader(nullptr);
        Player::PlayerManager::Instance().SetPlayerLv(0);
        GalaxyWorldTest::TearDown();
    }

    // Joins the toasts with commas and empties the list in the same chunk, so a second call
    // returns only what was shown since the first.
    std::string Toasts() {
        lua::State& state = *LuaScriptManager::Instance().Luaenv();
        state.DoString("joined = table.concat(toasts, ',') toasts = {}", "chunk");
        return state.GetGlobal<std::string>("joined");
    }
    GalaxyFollow& Follow() { return Manager().galaxyFollow; }
    // Builds a new record of player 2 on each call. Only x differs between records, so x tells
    // them apart once they are sent.
    static std::shared_ptr<pb::ProtoFighterInfo> Leader(float x) {
        auto record = std::make_shared<pb::ProtoFighterInfo>(Fighter(2, engine::Vector2(x, 0.0f)));
        record->SetPlayerName("leader");
        return record;
    }
    luatest::MemoryScripts scripts;

    // Lists the x of each position request in sending order and passes over requests with other
    // codes.
    std::vector<float> SentXs() const {
        std::vector<float> xs;
        for (const auto& [code, body] : battleRequests->requests) {
            if (code != Cmd<pb::C2SChangeGalaxyPosition>()) continue;
            xs.push_back(protocol::Decode<pb::C2SChangeGalaxyPosition>(body)->pos()->x());
        }
        return xs;
    }
};

TEST_F(GalaxyFollowTest, ALeaderPositionWithinTheIntervalWaitsAndANewerOneReplacesIt) {
    EnterGalaxy5();
    Forget();
    std::vector<std::string> tips;
    Collect(GameEventID::FollowTip, tips);
    // Stored but not sent while the own fleet follows nobody.
    Follow().SetFollowFighter(Leader(1.0f));
    Frames(1);
    EXPECT_TRUE(SentXs().empty());

    // Setting a leader releases the record stored earlier: 1.0 goes out on the next frame without
    // being set again.
    Follow().SetLeaderPlayerId(2, {});
    Frames(1);
    EXPECT_EQ(SentXs(), std::vector<float>{1.0f});
    // The next three frames end 0.2, 0.4 and 0.6 s after the first send. The first two are inside
    // the 0.5 s interval, so 2.0 waits and is replaced by 3.0; the third is past it and sends 3.0.
    // The 2.0 is never sent.
    Follow().SetFollowFighter(Leader(2.0f));
    Frames(1, 0.2f);
    Follow().SetFollowFighter(Leader(3.0f));
    Frames(1, 0.2f);
    EXPECT_EQ(SentXs(), std::vector<float>{1.0f});
    Frames(1, 0.2f);
    EXPECT_EQ(SentXs(), (std::vector<float>{1.0f, 3.0f}));
    // Each record goes out once.
    Frames(3, 0.5f);
    EXPECT_EQ(SentXs().size(), 2u);
    // Three records came in and three tips were posted, although only two positions went out.
    EXPECT_EQ(tips, (std::vector<std::string>(3, "T:leader")));
    EXPECT_EQ(Follow().playerName, "leader");
}

TEST_F(GalaxyFollowTest, ALostLeaderCancelsWithoutACancelRequestButClearsTheOwnFollowers) {
    EnterGalaxy5();
    std::vector<bool> disconnects;
    Collect(GameEventID::DisconnecFollow, disconnects);
    Follow().SetLeaderPlayerId(2, {7});
    Forget();
    // Leader id 0 reports that the leader is gone. A cancel request would have nobody to name, so
    // only the request that clears follower 7 is sent.
    Follow().SetLeaderPlayerId(0, {7});
    EXPECT_EQ(followCancels, 1);
    EXPECT_EQ(Sent(*battleRequests), std::vector<int32_t>{Cmd<pb::C2SClearFollow>()});
    EXPECT_EQ(disconnects, (std::vector<bool>{true, true}));
    EXPECT_EQ(Follow().leaderPlayerId, 0);
    EXPECT_EQ(Toasts(), "T:LeaderDisconnecFollow");
}

TEST_F(GalaxyFollowTest, TheCancelSendsBothRequestsWhenFollowingAndLeading) {
    EnterGalaxy5();
    Follow().SetLeaderPlayerId(2, {7, 8});
    Forget();
    Manager().CancelFollow();
    EXPECT_EQ(Sent(*battleRequests), (std::vector<int32_t>{Cmd<pb::C2SCancelFollow>(), Cmd<pb::C2SClearFollow>()}));
    EXPECT_EQ(battleRequests->Only<pb::C2SCancelFollow>().leaderPlayerId(), 2);
    EXPECT_FALSE(Manager().CheckFollowLeader());
    // The entry's one registration: a second room init does not make the cancel run twice.
    Manager().ResEnterRoom(EnterReply());
    Follow().SetLeaderPlayerId(2, {});
    Forget();
    Manager().CancelFollow();
    // With an empty follower list no C2SClearFollow goes out, and a cancel registered twice would
    // show here as a second C2SCancelFollow.
    EXPECT_EQ(Sent(*battleRequests), std::vector<int32_t>{Cmd<pb::C2SCancelFollow>()});
}

TEST_F(GalaxyFollowTest, TheLeadersJumpIsFollowedAndPassedOnWhenTheLevelAllows) {
    EnterGalaxy5();
    Follow().SetLeaderPlayerId(2, {9});
    Forget();
    // Level 30 equals the level galaxy 6 asks for, so the limit itself is enough and the follow is
    // not cancelled.
    Player::PlayerManager::Instance().SetPlayerLv(30);
    Follow().ReceiveFollowSkipGalaxy(6);
    EXPECT_EQ(battleRequests->Only<pb::C2SNotifyFollowSkipGalaxy>().galaxyId(), 6);
    EXPECT_EQ(followCancels, 0);
}

TEST_F(GalaxyFollowTest, TheEnterRequestNamesTheLeaderAndTheFollowers) {
    EnterGalaxy5();
    Follow().SetLeaderPlayerId(2, {7, 8});
    Forget();
    // The call names only the target galaxy; the leader and the followers in the request come from
    // the follow state.
    Manager().ReqEnterRoom(6, 0, 0, 0, false);
    const pb::C2SEnterGalaxyBattleRoom request = logicRequests->Only<pb::C2SEnterGalaxyBattleRoom>();
    EXPECT_EQ(request.leaderPlayerId(), 2);
    EXPECT_EQ(request.followPlayers(), (std::vector<int64_t>{7, 8}));
}

TEST_F(GalaxyFollowTest, TooLowALevelToastsTheRequiredLevelAndCancelsTheFollow) {
    EnterGalaxy5();
    Follow().SetLeaderPlayerId(2, {});
    Forget();
    // One level short of 30. The jump is not followed, and the cancel sends a single request
    // because nobody follows this player.
    Player::PlayerManager::Instance().SetPlayerLv(29);
    Follow().ReceiveFollowSkipGalaxy(6);
    EXPECT_EQ(followCancels, 1);
    EXPECT_EQ(Sent(*battleRequests), std::vector<int32_t>{Cmd<pb::C2SCancelFollow>()});
    EXPECT_EQ(Toasts(), "T:level 30");
}

TEST_F(GalaxyFollowTest, ChainLengthsCountUpToTheHighestLeaderAndALoopAnswers999) {
    EnterGalaxy5();
    // 1 follows 3, 3 follows 4; 5 and 6 follow each other; 7 follows 8, who is not here.
    UseRealFleets(Fighter(kSelf, {}, 3), {Fighter(3, {}, 4), Fighter(4, {3.0f, 4.0f}), Fighter(5, {}, 6),
                                          Fighter(6, {}, 5), Fighter(7, {20.0f, 0.0f}, 8)});
    // The count includes the starting fleet: 1, 3 and 4 give 3, and 4 alone gives 1. Leader 8 has
    // no fleet in the room and adds nothing, so 7 also gives 1. The chain of 5 and 6 has no top,
    // which is what 999 stands for.
    EXPECT_EQ(Follow().GetFollowingLevel(kSelf), 3);
    EXPECT_EQ(Follow().GetFollowingLevel(4), 1);
    EXPECT_EQ(Follow().GetFollowingLevel(5), 999);
    EXPECT_EQ(Follow().GetFollowingLevel(7), 1);
    // 3 + 1 is the limit 4; 3 + 999 is far above it.
    EXPECT_TRUE(Manager().CheckFollowingLevel(4));
    EXPECT_FALSE(Manager().CheckFollowingLevel(5));
    // Distance 5 is inside the range 10, 20 is outside, a player without a fleet is not invited.
    EXPECT_TRUE(Manager().CheckInviteDistance(4));
    // Distances are taken from the own fleet at the origin: fleet 4 at (3, 4) is sqrt(9 + 16) = 5
    // away, fleet 7 at (20, 0) is 20 away.
    EXPECT_FALSE(Manager().CheckInviteDistance(7));
    EXPECT_FALSE(Manager().CheckInviteDistance(42));
}

}  // namespace
}  // namespace game::testing
