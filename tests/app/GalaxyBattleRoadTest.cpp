// The sample galaxy's battles in this process, on the client's own wiring and the sample
// tables: the star port's battle (the dev server's challenge reply, a free battle of level
// 901 against the port's guard) and a fleet battle against another player's fleet are
// each fought ship against ship to a result, which goes to the battle server once. A battle
// that does not end names what it stands at.

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/LayerSeams.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleGuideMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IBattleFieldFactory.h"
#include "battle/core/LogicBattleHandlers.h"
#include "battle/core/ProtoData2ClientData.h"
#include "battle/core/RandomUtils.h"
#include "battle/units/AirShipBase.h"
#include "battle/units/IGalaxyRoomChallenges.h"
#include "battle/units/ResultServers.h"
#include "network/BattleServerProxy.h"
#include "network/IPacketSender.h"
#include "network/LogicServerProxy.h"
#include "network/LogicServerStub.h"
#include "network/PlayerManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"
#include "protocol/messages/fight_room.pb.h"
#include "protocol/messages/galaxy_challenge.pb.h"
#include "protocol/messages/galaxy_entry.pb.h"
#include "tests/app/SampleChapterRun.h"
#include "tests/app/SampleTables.h"
#include "tests/core/EngineFixture.h"
#include "tools/devserver/SampleGalaxy.h"
#include "tools/devserver/SampleGalaxyFleets.h"

namespace game {
namespace {

// Ten minutes of battle time at most.
constexpr int kMaxFrames = 5000;
// Frames played on after the result: a result goes out once, however long the battle stays.
constexpr int kFramesAfterResult = 100;
constexpr int64_t kOtherFleet = 2;

// Every request a battle sends, by message name, in order.
struct RecordingSender final : IPacketSender {
    void Send(int32_t code, std::span<const uint8_t> body) override {
        const auto* message = protocol::FindMessageByCommand(code);
        sent.push_back({message != nullptr ? std::string(message->name) : std::to_string(code),
                        std::vector<uint8_t>(body.begin(), body.end())});
    }
    struct Sent {
        std::string name;
        std::vector<uint8_t> body;
    };
    std::vector<Sent> sent;
};

// The room's kept star-port challenge, as the galaxy room keeps it for the result.
struct KeptChallenges final : IGalaxyRoomChallenges {
    const pb::S2CStarPortChallenge* s2CStarPortChallenge() const override { return starPort ? &*starPort : nullptr; }
    const pb::S2CGalaxyPlanetChallenge* s2CGalaxyPlanetChallenge() const override { return nullptr; }
    const pb::S2CChallengeEntrustChapter* s2CChallengeEntrustChapter() const override { return nullptr; }
    const pb::S2CStarPortGensChallenge* s2CStarPortGensChallenge() const override { return nullptr; }
    const pb::S2CGalaxyNPCChallenge* s2CGalaxyNPCChallenge() const override { return nullptr; }
    const pb::S2CChallengeMonsterMine* s2CChallengeMonsterMine() const override { return nullptr; }
    std::optional<pb::S2CStarPortChallenge> starPort;
};

// What a battle stands at: its time and every ship's serial, hp, shield and place.
std::string BattleState() {
    AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
    FighterLogicColletion* registry = battle.GetFighterLogicCollection();
    if (registry == nullptr) return "no battle";
    std::string state = fmt::format("{0} ms of battle time;", battle.GetBattleDurTime());
    for (const battletest::FighterDigest& ship : battletest::Digest(*registry, 0).fighters) {
        if (ship.kind != EFighterType::AirShip) continue;
        state += fmt::format(" ship {0}: hp {1}, shield {2} at ({3}, {4});", ship.srl, ship.hp, ship.shield, ship.pos.x,
                             ship.pos.y);
    }
    return state;
}

struct GalaxyOutcome {
    bool ended = false;
    std::string state;
    std::vector<RecordingSender::Sent> sent;
    int32_t battleMs = 0;
    // The own main ship's hp and shield together at the start and at the end (none when
    // it is gone).
    int32_t ownAtStart = 0;
    std::optional<int32_t> ownAtEnd;
};

// A fight, not a check: the ships meet, fire and fall.
constexpr int32_t kSomeSeconds = 10'000;

// The own main ship's hp and shield together; none without it.
std::optional<int32_t> OwnShipLeft() {
    FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    auto* own = registry != nullptr ? dynamic_cast<AirShipBase*>(registry->GetSelfMainAirShip()) : nullptr;
    if (own == nullptr) return std::nullopt;
    return own->HP() + own->Shield();
}

class GalaxyBattleRoad : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataRoot(m_DataRoot.string());
        engine::PlayerPrefs::DeleteAll();
        const std::vector<std::string> failed = road::LoadSampleTables(state);
        ASSERT_TRUE(failed.empty()) << failed.front();
        RandomUtils::Init(road::kFreshClientSeed);
        app::InstallLayerSeams();
        ResultServers::SetProxies(&m_Logic, &m_Battle);
        IGalaxyRoomChallenges::InstallRoom(&m_Room);
        Player::PlayerManager::Instance().SetPlayerID(devserver::SampleGalaxy::kPlayerId);
        AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
        battle.SetBattleFieldFactory(m_LogicOnly.get());
        battle.SetOnlyLogicFight(true);
    }
    void TearDown() override {
        AirShipBattleMgr::Instance().DisposeBattle(false);
        engine::Engine::Frame(road::kStepSeconds);
        IGalaxyRoomChallenges::InstallRoom(nullptr);
        ResultServers::SetProxies(nullptr, nullptr);
        LogicServerStub::InstallBattleHandlers(nullptr);
        AirShipBattleMgr::InstallBattleFieldFactory(nullptr);
        AirShipBattleMgr::InstallBattleFieldHooks(nullptr);
        BattleGuideMgr::Instance().SetActions(nullptr);
        EngineTest::TearDown();
        std::filesystem::remove_all(m_DataRoot);
    }

    // The dev server's reply to the port's challenge, after the entry to its room.
    pb::S2CStarPortChallenge PortChallenge() {
        devserver::SampleGalaxy galaxy(0);
        pb::C2SEnterGalaxyBattleRoom enter;
        enter.SetGalaxyId(devserver::SampleGalaxy::kHomeGalaxy);
        const auto notice = protocol::Decode<pb::S2CNotifyEnterGalaxyRoom>(
            Only(galaxy.Logic(pb::C2SEnterGalaxyBattleRoom::Info().command, protocol::Encode(enter))));
        pb::C2SEnterFightRoom room;
        room.SetRoomId(notice->battleRoom()->fightRoomId());
        room.SetToken(notice->battleRoom()->token().value_or(""));
        galaxy.Room(pb::C2SEnterFightRoom::Info().command, protocol::Encode(room));
        pb::C2SStarPortChallenge challenge;
        challenge.SetPortId(devserver::SampleGalaxy::kPort);
        return *protocol::Decode<pb::S2CStarPortChallenge>(
            Only(galaxy.Room(pb::C2SStarPortChallenge::Info().command, protocol::Encode(challenge))));
    }

    static std::vector<uint8_t> Only(const std::optional<devserver::GalaxyAnswer>& answer) {
        return answer && !answer->replies.empty() ? answer->replies.front().body : std::vector<uint8_t>{};
    }

    // Plays the battle begun by `start` until it has sent something to the battle server
    // (then a while longer) or the frames run out.
    GalaxyOutcome Play(const std::function<void()>& start) {
        m_Sender->sent.clear();
        start();
        GalaxyOutcome outcome;
        int after = -1;
        for (int frame = 0; frame < kMaxFrames && after < kFramesAfterResult; ++frame) {
            engine::Engine::Frame(road::kStepSeconds);
            if (outcome.ownAtStart == 0) outcome.ownAtStart = OwnShipLeft().value_or(0);
            if (after >= 0) {
                ++after;
            } else if (!m_Sender->sent.empty()) {
                outcome.ended = true;
                after = 0;
            }
        }
        outcome.state = BattleState();
        outcome.sent = m_Sender->sent;
        outcome.battleMs = AirShipBattleMgr::Instance().GetBattleDurTime();
        outcome.ownAtEnd = OwnShipLeft();
        return outcome;
    }

    lua::State state;
    KeptChallenges m_Room;

private:
    std::shared_ptr<RecordingSender> m_Sender = std::make_shared<RecordingSender>();
    LogicServerProxy m_Logic{m_Sender};
    BattleServerProxy m_Battle{m_Sender};
    std::unique_ptr<IBattleFieldFactory> m_LogicOnly = road::MakeLogicOnlyFactory();
    const std::filesystem::path m_DataRoot =
        std::filesystem::temp_directory_path() / ("galaxy_battle_road_test_" + std::to_string(::getpid()));
};

TEST_F(GalaxyBattleRoad, ThePortsBattleIsFoughtAgainstItsGuardAndItsResultSentOnce) {
    const pb::S2CStarPortChallenge challenge = PortChallenge();
    ASSERT_EQ(challenge.chapterId(), devserver::SampleGalaxy::kBattleLevel);
    m_Room.starPort = challenge;
    const GalaxyOutcome outcome = Play([&] {
        AirShipBattleMgr::Instance().InitFreedomBattle(
            ProtoData2ClientData::ProtoFreedomBattleData2BattleData(challenge), true, EFreedomSubType::Galaxy);
    });
    ASSERT_TRUE(outcome.ended) << "the port's battle never ended: " << outcome.state;
    ASSERT_EQ(outcome.sent.size(), 1u) << outcome.state;
    ASSERT_EQ(outcome.sent.front().name, "C2SStarPortChallengeResult");
    const auto result = protocol::Decode<pb::C2SStarPortChallengeResult>(outcome.sent.front().body);
    EXPECT_EQ(result->portId(), devserver::SampleGalaxy::kPort);
    EXPECT_EQ(result->result(), 1) << outcome.state;
    // The guard was fought down, and it fired back.
    EXPECT_GT(outcome.battleMs, kSomeSeconds) << outcome.state;
    ASSERT_TRUE(outcome.ownAtEnd.has_value()) << outcome.state;
    EXPECT_LT(*outcome.ownAtEnd, outcome.ownAtStart) << outcome.state;
}

TEST_F(GalaxyBattleRoad, AFleetBattleAgainstAnotherPlayersFleetIsFoughtToItsResultSentOnce) {
    pb::S2CChallangeGalaxyEnemy challenge;
    challenge.MutableBattleInfo() = devserver::GalaxyFleetPlayer(devserver::SampleGalaxy::kPlayerId, "sample");
    challenge.MutableOtherBattleInfo() = devserver::RivalFleetPlayer(kOtherFleet, "resident");
    challenge.SetFromPlayerId(devserver::SampleGalaxy::kPlayerId);
    const GalaxyOutcome outcome = Play([&] {
        AirShipBattleMgr::Instance().InitPVPBattle(ProtoData2ClientData::ProtoPVPBattleData2BattleData(challenge),
                                                   challenge.fromPlayerId(), EBattleType::PVP, EPVPBattleType::Friend,
                                                   true);
    });
    ASSERT_TRUE(outcome.ended) << "the fleet battle never ended: " << outcome.state;
    ASSERT_EQ(outcome.sent.size(), 1u) << outcome.state;
    ASSERT_EQ(outcome.sent.front().name, "C2SNotifyGalaxyBattleResult");
    const auto result = protocol::Decode<pb::C2SNotifyGalaxyBattleResult>(outcome.sent.front().body);
    EXPECT_EQ(result->winPlayerId(), devserver::SampleGalaxy::kPlayerId) << outcome.state;
    EXPECT_EQ(result->losePlayerId(), kOtherFleet) << outcome.state;
    EXPECT_GT(outcome.battleMs, kSomeSeconds) << outcome.state;
    ASSERT_TRUE(outcome.ownAtEnd.has_value()) << outcome.state;
    EXPECT_LT(*outcome.ownAtEnd, outcome.ownAtStart) << outcome.state;
}

}  // namespace
}  // namespace game
