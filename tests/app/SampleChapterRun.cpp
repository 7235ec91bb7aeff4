// The sample chapter run's bodies: the content and sound started, the logic-only
// factory, the dev server's reply and the battle played.

#include "tests/app/SampleChapterRun.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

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
#include "protocol/Codec.h"
#include "services/sound/FmodManager.h"
#include "services/update/ChannelSetting.h"
#include "services/update/HotUpdateAssetCatalogue.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "tests/battle/kit/DrawCounter.h"
#include "tools/devserver/SampleChapter.h"
#include "ui/framework/UIHierarchy.h"

namespace game::road {

// Runs in a fixed order: files in place, static state reset, the asset manager given its catalogue
// and started, and the UI hierarchy made once the assets are up.
bool StartSampleContent() {
    const std::filesystem::path built = std::filesystem::path(GAME_BINARY_DIR) / "content";
    // The data root must already point at a directory the caller can give up, since both folders
    // under it are deleted and replaced.
    const std::filesystem::path root = engine::Application::dataPath();
    for (const char* folder : {"StreamingAssets", "Resources"}) {
        // A missing folder is no error here, so the first run passes too. Without the removal a
        // second run would fail, because a recursive copy refuses to overwrite existing files by
        // default.
        std::filesystem::remove_all(root / folder);
        std::filesystem::copy(built / folder, root / folder, std::filesystem::copy_options::recursive);
    }
    ChannelSetting::ResetForTests();
    HotUpdateAssetHelper::ResetForTests();
    HotUpdateAssetHelper::Init();
    AssetsManager& assets = AssetsManager::Instance();
    assets.SetCatalogue(HotUpdateAssetCatalogue::Create());
    tasks::Task<> started = assets.Initialize();
    // The limit is real time, because the start waits for a worker thread. The frames do not
    // sleep, so the number run within ten seconds is open and may well exceed 600.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!started.IsCompleted() && std::chrono::steady_clock::now() < deadline) engine::Engine::Frame(1.0f / 60);
    if (!started.IsCompleted()) return false;
    started.Result();
    CreateUIHierarchy();
    return true;
}

// Waits as StartSampleContent does: frames move the start along and the steady clock ends the
// wait.
bool StartSampleSound() {
    tasks::Task<> started = FmodManager::Instance().Initialize();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!started.IsCompleted() && std::chrono::steady_clock::now() < deadline) engine::Engine::Frame(1.0f / 60);
    if (!started.IsCompleted()) return false;
    started.Result();
    return true;
}

namespace {

// Forwards to one client factory, so a battle without the view is built from the same parts as one
// with it. The presenter is the one part changed on its way out.
class LogicOnlyFactory final : public IBattleFieldFactory {
public:
    std::unique_ptr<IBattleFieldRender> CreateBattleFieldRender() override {
        return m_Client.CreateBattleFieldRender();
    }
    std::unique_ptr<IBattleCameraCtrl> CreateBattleCameraCtrl() override { return m_Client.CreateBattleCameraCtrl(); }
    std::unique_ptr<IBattleFieldPresenter> CreateBattleFieldPresenter() override {
        std::unique_ptr<IBattleFieldPresenter> presenter = m_Client.CreateBattleFieldPresenter();
        // Switched off before the battle field receives it, so no view command can pass through it
        // in between.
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

}  // namespace

std::unique_ptr<IBattleFieldFactory> MakeLogicOnlyFactory() { return std::make_unique<LogicOnlyFactory>(); }

// Request and reply both go through their encoded form, as they would between client and server.
// The results are dereferenced without a check, so chapterId must be a chapter the dev server
// answers.
pb::S2CChallengeChapter SampleReply(int32_t chapterId) {
    pb::C2SChallengeChapter request;
    request.SetChapterId(chapterId);
    request.SetChallengeType(1);
    return *protocol::Decode<pb::S2CChallengeChapter>(*devserver::ChapterReply(protocol::Encode(request)));
}

// Drops messages with another code. Play watches the list: its first entry ends the battle loop.
struct ResultSender final : IPacketSender {
    void Send(int32_t code, std::span<const uint8_t> body) override {
        if (code == kNotifyBattleResult) {
            // The body is only a view of the caller's bytes, so it is copied before decoding.
            results.push_back(*protocol::Decode<pb::C2SNotifyBattleResult>(std::vector(body.begin(), body.end())));
        }
    }
    std::vector<pb::C2SNotifyBattleResult> results;
};

// The proxy is built from m_Sender, which works because m_Sender is declared before it in the
// class.
SampleChapterRun::SampleChapterRun()
    : m_Sender(std::make_shared<ResultSender>()),
      m_Proxy(std::make_unique<LogicServerProxy>(m_Sender)),
      m_LogicOnly(MakeLogicOnlyFactory()) {}

// Start hands out m_Proxy as a raw pointer. This body runs before the members are destroyed, so
// the pointer is withdrawn while the proxy still exists.
SampleChapterRun::~SampleChapterRun() { ResultServers::SetProxies(nullptr, nullptr); }

ChapterOutcome SampleChapterRun::Play(const pb::S2CChallengeChapter& reply, int maxFrames, bool digests, bool view,
                                      const std::function<void()>& eachStep) {
    Start(reply, view);
    AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
    ChapterOutcome outcome;
    battletest::DrawCounter draws;
    // The list is checked before a frame is run, so the frame that sends the result is the last
    // one. With maxFrames at 500 the battle gets at most 500 * 0.12 = 60 seconds of frame time.
    for (int frame = 0; frame < maxFrames && m_Sender->results.empty(); ++frame) {
        engine::Engine::Frame(kStepSeconds);
        FighterLogicColletion* registry = battle.GetFighterLogicCollection();
        // Frames without a running battle use up maxFrames but are not counted in battleFrames and
        // get neither a digest nor a call of eachStep. With digests on, there are as many digests
        // as battleFrames.
        if (registry == nullptr || !battle.GetIsBattleing()) continue;
        outcome.started = true;
        ++outcome.battleFrames;
        if (app::BattleStepsOnVirtualTime()) ++outcome.framesOnVirtualTime;
        if (digests) outcome.digests.push_back(battletest::Digest(*registry, draws.Draws()));
        if (eachStep) eachStep();
    }
    // Read before the disposal below, while the battle field is still there to ask.
    outcome.steps = battle.CurBattleField().LogicFrameCount();
    outcome.battleMs = battle.GetBattleDurTime();
    outcome.results = m_Sender->results;
    // Goes over the outcome's copy, so a message sent by a handler cannot change the list under
    // the loop. When the frames ran out without a result, nothing is answered and the battle is
    // just disposed.
    for (const pb::C2SNotifyBattleResult& result : outcome.results) {
        const auto notice = devserver::ResultReply(protocol::Encode(result));
        const auto answer = protocol::Decode<pb::S2CNotifyBattleResult>(notice->reply);
        // The handler gets the address of a local that is gone after this pass.
        LogicServerStub::BattleHandlers()->BattleResult(&*answer);
    }
    // One frame lets work set off by the answer run while the battle still exists; the frame after
    // the disposal does the same for what the disposal leaves behind.
    engine::Engine::Frame(kStepSeconds);
    battle.DisposeBattle(false);
    engine::Engine::Frame(kStepSeconds);
    return outcome;
}

void SampleChapterRun::Start(const pb::S2CChallengeChapter& reply, bool view) {
    RandomUtils::Init(kFreshClientSeed);
    app::InstallLayerSeams();
    ResultServers::SetProxies(m_Proxy.get(), nullptr);
    // A result left from an earlier Play would end the next one before its first frame.
    m_Sender->results.clear();
    Player::PlayerManager::Instance().SetPlayerID(kSamplePlayer);
    AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
    // Both settings are made on each start, so runs with and without the view can follow each
    // other on one object. The installed factory is the one InstallLayerSeams put in above.
    battle.SetBattleFieldFactory(view ? AirShipBattleMgr::InstalledBattleFieldFactory() : m_LogicOnly.get());
    battle.SetOnlyLogicFight(!view);
    // Comes last: the handlers exist only after InstallLayerSeams, and the battle they start uses
    // the player id, proxy and factory set above.
    LogicServerStub::BattleHandlers()->StartChapter(reply);
}

}  // namespace game::road
