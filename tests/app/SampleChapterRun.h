#pragma once

// The sample chapter battle in this process as the client plays it: the sample design
// tables, the client's own layer seams, the dev server's reply to the chapter request,
// the battle with its view and screens (or on the logic alone) at the normal speed on
// 120 ms frames, and the result messages the battle sends to the logic server caught.
// The engine must be fresh (Engine::Reset).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/ClientBattleFieldFactory.h"
#include "app/FrameDriver.h"
#include "app/LayerSeams.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleFieldPresenter.h"
#include "battle/core/RandomUtils.h"
#include "battle/units/ResultServers.h"
#include "core/assets/AssetsManager.h"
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
#include "services/sound/FmodManager.h"
#include "services/update/ChannelSetting.h"
#include "services/update/HotUpdateAssetCatalogue.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "tests/battle/kit/DrawCounter.h"
#include "tests/app/SampleTables.h"
#include "tests/battle/kit/StepDigest.h"
#include "tools/devserver/SampleChapter.h"
#include "ui/framework/UIHierarchy.h"

namespace game::road {

inline constexpr int32_t kSampleChapter = 101;
inline constexpr int64_t kSamplePlayer = 1;
inline constexpr float kStepSeconds = 0.12f;
inline constexpr int32_t kNotifyBattleResult = 102452;
// The battle stream's seed in a process that has not set it.
inline constexpr int32_t kFreshClientSeed = 0;

// The sample content as the build packs it (the target "content"), copied into the data
// root and opened as the client opens its packaged content, with the boot scene's UI
// hierarchy: what the battle view and the screens load their templates from. False when
// the asset manager did not start within ten seconds (its catalogues are read on the
// web requests' worker).
inline bool StartSampleContent() {
    const std::filesystem::path built = std::filesystem::path(GAME_BINARY_DIR) / "content";
    const std::filesystem::path root = engine::Application::dataPath();
    for (const char* folder : {"StreamingAssets", "Resources"}) {
        std::filesystem::remove_all(root / folder);
        std::filesystem::copy(built / folder, root / folder, std::filesystem::copy_options::recursive);
    }
    ChannelSetting::ResetForTests();
    HotUpdateAssetHelper::ResetForTests();
    HotUpdateAssetHelper::Init();
    AssetsManager& assets = AssetsManager::Instance();
    assets.SetCatalogue(HotUpdateAssetCatalogue::Create());
    tasks::Task<> started = assets.Initialize();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!started.IsCompleted() && std::chrono::steady_clock::now() < deadline) engine::Engine::Frame(1.0f / 60);
    if (!started.IsCompleted()) return false;
    started.Result();
    CreateUIHierarchy();
    return true;
}

// The sound manager on the sample content's banks, as the client starts it once its
// content is open (StartSampleContent first). False when it did not start within ten
// seconds of frames.
inline bool StartSampleSound() {
    tasks::Task<> started = FmodManager::Instance().Initialize();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!started.IsCompleted() && std::chrono::steady_clock::now() < deadline) engine::Engine::Frame(1.0f / 60);
    if (!started.IsCompleted()) return false;
    started.Result();
    return true;
}

// The client's factory with the presenter's bridge off from the start: the battle on
// the logic alone, every view command unhandled, on the same field as with the view.
class LogicOnlyFactory final : public IBattleFieldFactory {
public:
    std::unique_ptr<IBattleFieldRender> CreateBattleFieldRender() override {
        return m_Client.CreateBattleFieldRender();
    }
    std::unique_ptr<IBattleCameraCtrl> CreateBattleCameraCtrl() override { return m_Client.CreateBattleCameraCtrl(); }
    std::unique_ptr<IBattleFieldPresenter> CreateBattleFieldPresenter() override {
        std::unique_ptr<IBattleFieldPresenter> presenter = m_Client.CreateBattleFieldPresenter();
        presenter->SetEnable(false);
        return presenter;
    }
    std::unique_ptr<ITurretATKRangeShowCtrl> CreateTurretATKRangeShowCtrl() override {
        return m_Client.CreateTurretATKRangeShowCtrl();
    }
    std::unique_ptr<IPlayerFightDataCtrl> CreatePlayerFightDataCtrl() override {
        return m_Client.CreatePlayerFightDataCtrl();
    }
    std::unique_ptr<ISPCtrl> CreateSPCtrl() override { return m_Client.CreateSPCtrl(); }
    std::unique_ptr<ILootCtrl> CreateLootCtrl() override { return m_Client.CreateLootCtrl(); }
    std::unique_ptr<IEnemyAidCtrl> CreateEnemyAidCtrl() override { return m_Client.CreateEnemyAidCtrl(); }
    std::unique_ptr<IPVEModeCtrl> CreatePVEModeCtrl(BattleData& battleData,
                                                    FighterLogicColletion& fighterLogic) override {
        return m_Client.CreatePVEModeCtrl(battleData, fighterLogic);
    }
    std::unique_ptr<IModeCtrl> CreateModeCtrl(EModeCtrlKind kind, BattleData& battleData,
                                              EPVPBattleType pvpBattleType) override {
        return m_Client.CreateModeCtrl(kind, battleData, pvpBattleType);
    }
    std::optional<int32_t> MonsterCoin(FighterLogicColletion& fighterLogic, uint32_t monsterSrl) override {
        return m_Client.MonsterCoin(fighterLogic, monsterSrl);
    }
    IFighterClasses& FighterClasses() override { return m_Client.FighterClasses(); }

private:
    app::ClientBattleFieldFactory m_Client;
};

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

    // With `view` the battle runs with the client's view and screens (StartSampleContent
    // first), without it on the logic alone. `eachStep` runs after every frame of the
    // running battle. At the end the dev server's answer to the result reaches the
    // installed handlers (which close the battle panel) before the battle is disposed.
    ChapterOutcome Play(const pb::S2CChallengeChapter& reply, int maxFrames, bool digests, bool view = false,
                        const std::function<void()>& eachStep = {}) {
        Start(reply, view);
        AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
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
            if (eachStep) eachStep();
        }
        outcome.steps = battle.CurBattleField().LogicFrameCount();
        outcome.battleMs = battle.GetBattleDurTime();
        outcome.results = m_Sender->results;
        for (const pb::C2SNotifyBattleResult& result : outcome.results) {
            const auto notice = devserver::ResultReply(protocol::Encode(result));
            const auto answer = protocol::Decode<pb::S2CNotifyBattleResult>(notice->reply);
            LogicServerStub::BattleHandlers()->BattleResult(&*answer);
        }
        engine::Engine::Frame(kStepSeconds);
        battle.DisposeBattle(false);
        engine::Engine::Frame(kStepSeconds);
        return outcome;
    }

    // Starts the battle of `reply` as the client does, on the random stream a fresh client
    // has (a chapter battle continues the stream it finds, so each run sets it); the
    // frames are the caller's.
    void Start(const pb::S2CChallengeChapter& reply, bool view = false) {
        RandomUtils::Init(kFreshClientSeed);
        app::InstallLayerSeams();
        ResultServers::SetProxies(&m_Proxy, nullptr);
        m_Sender->results.clear();
        Player::PlayerManager::Instance().SetPlayerID(kSamplePlayer);
        AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
        battle.SetBattleFieldFactory(view ? AirShipBattleMgr::InstalledBattleFieldFactory() : &m_LogicOnly);
        battle.SetOnlyLogicFight(!view);
        LogicServerStub::BattleHandlers()->StartChapter(reply);
    }

private:
    std::shared_ptr<ResultSender> m_Sender;
    LogicServerProxy m_Proxy;
    LogicOnlyFactory m_LogicOnly;
};

}  // namespace game::road
