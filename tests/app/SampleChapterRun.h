#pragma once

// The sample chapter battle in this process as the client plays it: the sample design
// tables, the client's own layer seams, the dev server's reply to the chapter request,
// the logic alone at the normal speed on 120 ms frames, and the result messages the
// battle sends to the logic server caught. The engine must be fresh (Engine::Reset).

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "app/FrameDriver.h"
#include "app/LayerSeams.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/units/ResultServers.h"
#include "network/IPacketSender.h"
#include "network/LogicServerProxy.h"
#include "network/LogicServerStub.h"
#include "network/PlayerManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lua/Lua.h"
#include "protocol/Codec.h"
#include "protocol/messages/chapter.pb.h"
#include "tests/battle/kit/DrawCounter.h"
#include "tests/battle/kit/StepDigest.h"
#include "tools/devserver/SampleChapter.h"

namespace game::road {

inline constexpr int32_t kSampleChapter = 101;
inline constexpr int64_t kSamplePlayer = 1;
inline constexpr float kStepSeconds = 0.12f;
inline constexpr int32_t kNotifyBattleResult = 102452;

// Loads content/tables through content/lua/config_loader.lua; answers the tables that failed.
inline std::vector<std::string> LoadSampleTables(lua::State& state) {
    const std::filesystem::path content = std::filesystem::path(GAME_SOURCE_DIR) / "content";
    auto read = [](const std::filesystem::path& path) -> std::optional<std::string> {
        std::ifstream file(path, std::ios::binary);
        if (!file) return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };
    lua::Bindings::ApplyAll(state);
    state.AddSearcher([content, read](const std::string& name) -> std::optional<std::string> {
        if (name == "config_loader") return read(content / "lua" / "config_loader.lua");
        if (name.starts_with("tables.")) return read(content / "tables" / (name.substr(7) + ".lua"));
        return std::nullopt;
    });
    state.DoString("sampleTablesFailed = table.concat(require('config_loader').LoadAll(), ', ')");
    const std::string failed = state.GetGlobal<std::string>("sampleTablesFailed");
    return failed.empty() ? std::vector<std::string>{} : std::vector<std::string>{failed};
}

// The dev server's reply to the sample main's chapter request.
inline pb::S2CChallengeChapter SampleReply(int32_t chapterId = kSampleChapter) {
    pb::C2SChallengeChapter request;
    request.SetChapterId(chapterId);
    request.SetChallengeType(1);
    return *protocol::Decode<pb::S2CChallengeChapter>(*devserver::ChapterReply(protocol::Encode(request)));
}

struct ResultSender final : IPacketSender {
    void Send(int32_t code, std::span<const uint8_t> body) override {
        if (code == kNotifyBattleResult) {
            results.push_back(*protocol::Decode<pb::C2SNotifyBattleResult>(std::vector(body.begin(), body.end())));
        }
    }
    std::vector<pb::C2SNotifyBattleResult> results;
};

struct ChapterOutcome {
    // Whether the battle's logic started at all.
    bool started = false;
    int32_t steps = 0;
    int32_t battleMs = 0;
    std::vector<pb::C2SNotifyBattleResult> results;
    // Frames after which the battle was on, and those of them the frame driver ran as
    // work on virtual time.
    int32_t battleFrames = 0;
    int32_t framesOnVirtualTime = 0;
    // One per frame while the battle ran, when asked for.
    std::vector<battletest::StepDigest> digests;
};

// Plays the battle of `reply` until it has sent a result or `maxFrames` frames of one
// step each have run, then disposes it. The layer seams stay installed.
class SampleChapterRun {
public:
    SampleChapterRun() : m_Sender(std::make_shared<ResultSender>()), m_Proxy(m_Sender) {}
    ~SampleChapterRun() { ResultServers::SetProxies(nullptr, nullptr); }

    ChapterOutcome Play(const pb::S2CChallengeChapter& reply, int maxFrames, bool digests) {
        app::InstallLayerSeams();
        ResultServers::SetProxies(&m_Proxy, nullptr);
        m_Sender->results.clear();
        Player::PlayerManager::Instance().SetPlayerID(kSamplePlayer);
        AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
        battle.SetOnlyLogicFight(true);
        LogicServerStub::BattleHandlers()->StartChapter(reply);
        ChapterOutcome outcome;
        battletest::DrawCounter draws;
        for (int frame = 0; frame < maxFrames && m_Sender->results.empty(); ++frame) {
            engine::Engine::Frame(kStepSeconds);
            FighterLogicColletion* registry = battle.GetFighterLogicCollection();
            if (registry == nullptr || !battle.GetIsBattleing()) continue;
            outcome.started = true;
            ++outcome.battleFrames;
            if (app::BattleStepsOnVirtualTime()) ++outcome.framesOnVirtualTime;
            if (digests) outcome.digests.push_back(battletest::Digest(*registry, draws.Draws()));
        }
        outcome.steps = battle.CurBattleField().LogicFrameCount();
        outcome.battleMs = battle.GetBattleDurTime();
        outcome.results = m_Sender->results;
        battle.DisposeBattle(false);
        engine::Engine::Frame(kStepSeconds);
        return outcome;
    }

private:
    std::shared_ptr<ResultSender> m_Sender;
    LogicServerProxy m_Proxy;
};

}  // namespace game::road
