#include "battle/core/BaseBattleField.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/IBattleFieldHooks.h"
#include "battle/core/RandomUtils.h"
#include "core/events/GameEventCenter.h"
#include "network/PlayerManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "protocol/messages/ship.pb.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/IFighterPresenter.h"
#include "battle/core/BattleData.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

BaseBattleField::BaseBattleField(AirShipBattleMgr& mgr) : m_Mgr(mgr) {}

BaseBattleField::~BaseBattleField() = default;

IBattleFieldFactory& BaseBattleField::Factory() const { return m_Mgr.BattleFieldFactory(); }

IBattleFieldHooks& BaseBattleField::Hooks() const { return m_Mgr.BattleFieldHooks(); }

int64_t BaseBattleField::OwnPlayerId() {
    HOTFIX_HOOK(methods::BaseBattleField::OwnPlayerId, int64_t);
    return Player::PlayerManager::Instance().GetPlayerID();
}

void BaseBattleField::InitBattle(std::shared_ptr<BattleData> battleData) {
    HOTFIX_HOOK(methods::BaseBattleField::InitBattle, void, this, battleData);
    Hooks().StopDeclareBattleSun();
    if (GetIsBattleInit()) {
        engine::Debug::LogError(
            fmt::format("InitBattle: chapter {0} is refused: the battle of chapter {1} is still starting or running",
                        battleData ? battleData->DungeonID : 0, m_BattleData ? m_BattleData->DungeonID : 0));
        return;
    }
    if (!battleData) {
        engine::Debug::LogError("InitBattle: no battle data");
        return;
    }
    if (!m_Mgr.HasBattleFieldFactory()) {
        engine::Debug::LogError("InitBattle: no battle field factory is installed");
        return;
    }
    tasks::Forget(RunInitBattle(std::move(battleData)));
}

tasks::Task<> BaseBattleField::RunInitBattle(std::shared_ptr<BattleData> battleData) {
    try {
        CancelFollow();
        Hooks().CloseFastFightPops();
        m_CurFrameTime = 0;
        m_LogicFrameCount = 0;
        ++m_BattleNumber;
        Hooks().SetBusBulletEnable(true);
        m_Mgr.UpdateTimeScale();
        BeforeInitBattle(std::move(battleData));
        Hooks().SendBattleCompareData(*m_BattleData);
        battleFiledState = BattleFiledState::Initing;
        m_BattleFieldRender = Factory().CreateBattleFieldRender();

        tasks::CancellationToken token = m_CancellationTokenSource.Token();
        // The view root stays alive through its load even when a disposal drops it.
        std::shared_ptr<IBattleFieldRender> render = m_BattleFieldRender;
        co_await render->Init(m_BattleType, m_BattleData->DungeonID, m_BattleData->FreeBattleId, token);
        if (token.IsCancellationRequested()) {
            co_return;
        }
        battleFiledState = BattleFiledState::Inited;
        BuildAfterSceneLoad(*m_BattleData);
    } catch (const tasks::OperationCanceledException&) {
    } catch (const std::exception& exception) {
        engine::Debug::LogException(exception);
    }
}

void BaseBattleField::BuildAfterSceneLoad(BattleData& battleData) {
    HOTFIX_HOOK(methods::BaseBattleField::BuildAfterSceneLoad, void, this, battleData);
    IBattleFieldFactory& factory = Factory();
    InitBattleCamera();
    m_SceneLogicCtrl = std::make_unique<SceneLogicCtrl>();
    m_SceneLogicCtrl->Init(*m_BattleFieldRender);
    m_BattleFieldPresenter = factory.CreateBattleFieldPresenter();
    m_BattleFieldPresenter->Init(*m_BattleFieldRender);
    m_TurretATKRangeShowCtrl = factory.CreateTurretATKRangeShowCtrl();
    m_TurretATKRangeShowCtrl->Init();
    if (m_PlayerFightDataCtrl) {
        m_PlayerFightDataCtrl->Dispose();
    }
    m_PlayerFightDataCtrl = factory.CreatePlayerFightDataCtrl();
    m_PlayerFightDataCtrl->Init(m_BattleData);
    m_SPCtrl = factory.CreateSPCtrl();
    m_SPCtrl->Init();
    m_CoinCtrl = std::make_unique<CoinCtrl>([this](uint32_t monsterSrl) -> std::optional<int32_t> {
        if (!m_FighterCollection) {
            return std::nullopt;
        }
        return Factory().MonsterCoin(*m_FighterCollection, monsterSrl);
    });
    m_CoinCtrl->Init();
    m_LootCtrl = factory.CreateLootCtrl();
    m_LootCtrl->Init();
    AfterInitBattle(battleData);
    if (Hooks().IsBattleGuideOn()) {
        Hooks().OpenScreen("guide/BattleGuidePanel");
    } else {
        CheckShowShipView();
    }
}

void BaseBattleField::Update() {
    HOTFIX_HOOK(methods::BaseBattleField::Update, void, this);
    if (battleFiledState == BattleFiledState::Initing || battleFiledState == BattleFiledState::DestoryedLogic) {
        return;
    }
    if (m_LootCtrl) {
        m_LootCtrl->Update();
    }
    // A negative factor from the design data feeds nothing rather than winding the clock back.
    const int32_t frameMs = engine::Mathf::FloorToInt(engine::Time::deltaTime() * m_TimeScale * 1000.0f);
    if (frameMs > 0) {
        m_CurFrameTime += frameMs;
    }
    while (m_CurFrameTime >= FRAME_TIME) {
        m_CurFrameTime -= FRAME_TIME;
        UpdateBattleLogic(FRAME_TIME);
        GameEventCenter::Instance().Post(GameEventID::UpdateBattleDurTime, m_BattleDurTime);
    }
}

void BaseBattleField::UpdateBattleLogic(int32_t deltaTime) {
    HOTFIX_HOOK(methods::BaseBattleField::UpdateBattleLogic, void, this, deltaTime);
    if (m_BattleState == EBattleState::AirshipShow) {
        m_BattleState = EBattleState::Batting;
        return;
    }
    if (m_BattleState != EBattleState::Batting || m_TimeScaleNum <= 0) {
        return;
    }
    m_LogicFrameCount += 1;
    m_BattleDurTime += deltaTime;
    // Each part is held through its own step, so a step that ends the battle cannot free it
    // under itself; the parts after it are then gone and skipped.
    if (std::shared_ptr<IModeCtrl> mode = m_ModeCtrlBase) {
        mode->Update(deltaTime);
    }
    if (std::shared_ptr<FighterLogicColletion> fighters = m_FighterCollection) {
        fighters->Update(deltaTime);
    }
    if (std::shared_ptr<IBattleCameraCtrl> camera = m_BattleCameraCtrl) {
        camera->Update(deltaTime);
    }
    if (std::shared_ptr<IBattleFieldRender> render = m_BattleFieldRender) {
        render->Update(deltaTime);
    }
    if (std::shared_ptr<IEnemyAidCtrl> aid = m_EnemyAidCtrl) {
        aid->Update(deltaTime);
    }
}

void BaseBattleField::SkipBattle() {
    HOTFIX_HOOK(methods::BaseBattleField::SkipBattle, void, this);
    if (m_BattleType != EBattleType::PVP && m_BattleType != EBattleType::Freedom) {
        return;
    }
    DisableBridge();
    tasks::Forget(RunSkipBattle(m_BattleNumber));
}

void BaseBattleField::SetSkipping() {
    HOTFIX_HOOK(methods::BaseBattleField::SetSkipping, void, this);
    IsSkipping_ = true;
}

tasks::Task<> BaseBattleField::RunSkipBattle(uint64_t battle) {
    SetSkipping();
    int32_t counter = 0;
    while (StillRunning(battle)) {
        counter += 1;
        if (counter == ONE_FRAME_EXE_COUNT) {
            counter = 0;
            co_await tasks::Yield();
            if (battle != m_BattleNumber) {
                co_return;
            }
        }
        try {
            UpdateBattleLogic(FRAME_TIME);
        } catch (const std::exception& exception) {
            engine::Debug::LogException(exception);
            IsSkipping_ = false;
        }
    }
    if (battle == m_BattleNumber) {
        IsSkipping_ = false;
    }
}

void BaseBattleField::StartFastRoutine() {
    HOTFIX_HOOK(methods::BaseBattleField::StartFastRoutine, void, this);
    tasks::Forget(RunFastRoutine(m_BattleNumber));
}

tasks::Task<> BaseBattleField::RunFastRoutine(uint64_t battle) {
    IsSkipping_ = true;
    int32_t counter = 0;
    while (StillRunning(battle)) {
        counter += 1;
        if (counter > 1) {
            counter = 0;
            co_await tasks::Yield();
            if (battle != m_BattleNumber) {
                co_return;
            }
        }
        UpdateBattleLogic(FRAME_TIME);
    }
    if (battle == m_BattleNumber) {
        IsSkipping_ = false;
    }
}

void BaseBattleField::DisposeBattle(bool needSave) {
    HOTFIX_HOOK(methods::BaseBattleField::DisposeBattle, void, this, needSave);
    (void)needSave;
    IsSkipping_ = false;
    if (!GetIsBattleInit()) {
        return;
    }
    battleFiledState = BattleFiledState::DestoryedRender;
    Hooks().OnPVEBattleStateChange(false);
    DisposeRender();
    DisposeLogic();
}

void BaseBattleField::DisposeRender() {
    HOTFIX_HOOK(methods::BaseBattleField::DisposeRender, void, this);
    try {
        m_CancellationTokenSource.Cancel();
    } catch (const std::exception& exception) {
        engine::Debug::LogException(exception);
    }
    m_CancellationTokenSource = tasks::CancellationTokenSource();
    if (m_BattleFieldPresenter) {
        m_BattleFieldPresenter->Clear();
    }
    if (m_BattleFieldRender) {
        m_BattleFieldRender->DisposeBattle();
    }
    if (m_BattleCameraCtrl) {
        m_BattleCameraCtrl->Dispose();
    }
    if (m_EnemyAidCtrl) {
        m_EnemyAidCtrl->Dispose();
    }
    if (m_TurretATKRangeShowCtrl) {
        m_TurretATKRangeShowCtrl->Dispose();
    }
    if (m_SPCtrl) {
        m_SPCtrl->Dispose();
    }
    m_BattleFieldRender.reset();
    m_BattleCameraCtrl.reset();
    m_EnemyAidCtrl.reset();
    m_TurretATKRangeShowCtrl.reset();
    m_SPCtrl.reset();
}

void BaseBattleField::DisposeLogic() {
    HOTFIX_HOOK(methods::BaseBattleField::DisposeLogic, void, this);
    battleFiledState = BattleFiledState::DestoryedLogic;
    ++m_BattleNumber;
    DisposeFihgtCollection();
    if (m_CoinCtrl) {
        m_CoinCtrl->Dispose();
    }
    if (m_SceneLogicCtrl) {
        m_SceneLogicCtrl->Dispose();
    }
    if (m_LootCtrl) {
        m_LootCtrl->Dispose();
    }
    m_CoinCtrl.reset();
    m_SceneLogicCtrl.reset();
    m_LootCtrl.reset();
    m_BattleType = EBattleType::None;
    m_Mgr.ChangeTimeScale(1);
    m_BattleFieldPresenter.reset();
    m_BattleDurTime = 0;
    m_BattleState = EBattleState::BattleEnd;
}

void BaseBattleField::DisposeFihgtCollection() {
    HOTFIX_HOOK(methods::BaseBattleField::DisposeFihgtCollection, void, this);
    DisposeModeAndRegistry();
}

void BaseBattleField::DisposeModeAndRegistry() {
    HOTFIX_HOOK(methods::BaseBattleField::DisposeModeAndRegistry, void, this);
    if (m_ModeCtrlBase) {
        m_ModeCtrlBase->Dispose();
    }
    if (m_FighterCollection) {
        m_FighterCollection->Dispose();
    }
    m_ModeCtrlBase.reset();
    m_FighterCollection.reset();
}

void BaseBattleField::LogOut() {
    HOTFIX_HOOK(methods::BaseBattleField::LogOut, void, this);
    DisposeBattle(false);
}

void BaseBattleField::SetTimeScale(float timeScale, int32_t timeScaleNum) {
    HOTFIX_HOOK(methods::BaseBattleField::SetTimeScale, void, this, timeScale, timeScaleNum);
    m_TimeScale = timeScale;
    m_TimeScaleNum = timeScaleNum;
}

void BaseBattleField::SetOnlyLogicFight(bool onlyLogicFight) {
    HOTFIX_HOOK(methods::BaseBattleField::SetOnlyLogicFight, void, this, onlyLogicFight);
    OnlyLogicFight_ = onlyLogicFight;
    if (onlyLogicFight) {
        DisableBridge();
    }
}

void BaseBattleField::DisableBridge() {
    HOTFIX_HOOK(methods::BaseBattleField::DisableBridge, void, this);
    if (m_BattleFieldPresenter) {
        m_BattleFieldPresenter->SetEnable(false);
    }
}

IFighterPresenter* BaseBattleField::GetBridge() const {
    HOTFIX_HOOK(methods::BaseBattleField::GetBridge, IFighterPresenter*, const_cast<BaseBattleField*>(this));
    return m_BattleFieldPresenter ? m_BattleFieldPresenter->FighterPresenter() : nullptr;
}

PresenterBridge* BaseBattleField::GetPresenterBridge() const {
    return m_BattleFieldPresenter ? m_BattleFieldPresenter->GetPresenterBridge() : nullptr;
}

void BaseBattleField::SendAllShipDurability() {
    HOTFIX_HOOK(methods::BaseBattleField::SendAllShipDurability, void, this);
    if (!needSendPrepare() || !m_BattleData || !m_FighterCollection) {
        return;
    }
    pb::C2SShipDurabilityChange message;
    for (const std::unique_ptr<AirShipInfo>& ship : m_BattleData->AirShipInfos) {
        if (!ship || ship->FactionType != EFactionType::Defense) {
            continue;
        }
        pb::Long2Int durability = m_FighterCollection->GetShipDurability(ship->Srl, ship->ShipSeverSrl, ship->ShipID);
        if (durability.value() > 0) {
            message.shipDurabiities().push_back(durability);
        }
    }
    if (message.shipDurabiities().empty()) {
        return;
    }
    message.SetOtherEnergyPrepareCostRate(m_BattleData->OtherEnergyPrepareCostRate);
    Hooks().SendShipDurability(message);
}

void BaseBattleField::CheckShowShipView() {
    HOTFIX_HOOK(methods::BaseBattleField::CheckShowShipView, void, this);
    Hooks().OpenScreen("airship/airShip");
}

void BaseBattleField::CancelFollow() {
    HOTFIX_HOOK(methods::BaseBattleField::CancelFollow, void, this);
    GameEventCenter::Instance().Post(GameEventID::FollowCancel);
}

void BaseBattleField::InitBattleCamera() {
    HOTFIX_HOOK(methods::BaseBattleField::InitBattleCamera, void, this);
    m_BattleCameraCtrl = Factory().CreateBattleCameraCtrl();
    m_BattleCameraCtrl->Init(*m_BattleFieldRender);
}

void BaseBattleField::Prepare(std::shared_ptr<BattleData> battleData, EBattleType battleType, int64_t startPlayerId) {
    HOTFIX_HOOK(methods::BaseBattleField::Prepare, void, this, battleData, battleType, startPlayerId);
    m_BattleData = std::move(battleData);
    m_BattleState = EBattleState::AirshipShow;
    m_BattleType = battleType;
    StartPlayerId_ = startPlayerId;
}

void BaseBattleField::MakePveRegistry(BattleData& battleData) {
    HOTFIX_HOOK(methods::BaseBattleField::MakePveRegistry, void, this, battleData);
    m_FighterCollection = std::make_shared<FighterLogicColletion>(m_Mgr);
    m_FighterCollection->InitPve(battleData);
}

void BaseBattleField::MakePvpRegistry(BattleData& battleData) {
    HOTFIX_HOOK(methods::BaseBattleField::MakePvpRegistry, void, this, battleData);
    m_FighterCollection = std::make_shared<FighterLogicColletion>(m_Mgr);
    m_FighterCollection->InitPvp(battleData);
}

void BaseBattleField::MakeModeCtrl(EModeCtrlKind kind, BattleData& battleData, EPVPBattleType pvpBattleType) {
    HOTFIX_HOOK(methods::BaseBattleField::MakeModeCtrl, void, this, kind, battleData, pvpBattleType);
    m_ModeCtrlBase = Factory().CreateModeCtrl(kind, battleData, pvpBattleType);
}

void BaseBattleField::MakeEnemyAid(BattleData& battleData) {
    HOTFIX_HOOK(methods::BaseBattleField::MakeEnemyAid, void, this, battleData);
    m_EnemyAidCtrl = Factory().CreateEnemyAidCtrl();
    m_EnemyAidCtrl->Init(battleData.DungeonID, battleData.AidShipInfos);
}

void BaseBattleField::PrepareFreedom(std::shared_ptr<BattleData> battleData) {
    HOTFIX_HOOK(methods::BaseBattleField::PrepareFreedom, void, this, battleData);
    const EFreedomSubType subType = battleData->subType;
    Prepare(std::move(battleData), EBattleType::Freedom, OwnPlayerId());
    m_FreedomSubType = subType;
}

void BaseBattleField::PrepareDuel(std::shared_ptr<BattleData> battleData, EBattleType battleType) {
    HOTFIX_HOOK(methods::BaseBattleField::PrepareDuel, void, this, battleData, battleType);
    const int64_t startPlayer = battleData->startPlayerID;
    Prepare(std::move(battleData), battleType, startPlayer);
    RandomUtils::Init(DUEL_RANDOM_SEED);
}

void BaseBattleField::BuildFreedom(BattleData& battleData) {
    HOTFIX_HOOK(methods::BaseBattleField::BuildFreedom, void, this, battleData);
    MakePvpRegistry(battleData);
    MakeEnemyAid(battleData);
    MakeModeCtrl(EModeCtrlKind::Freedom, battleData, battleData.pvpBattleType);
}

void BaseBattleField::BuildFastFight(BattleData& battleData, EModeCtrlKind kind) {
    HOTFIX_HOOK(methods::BaseBattleField::BuildFastFight, void, this, battleData, kind);
    DisableBridge();
    MakePvpRegistry(battleData);
    MakeModeCtrl(kind, battleData, EPVPBattleType::Friend);
    m_Mgr.ChangeTimeScale(engine::PlayerPrefs::GetInt("AirShip_TimeScale", 1));
    Hooks().OpenScreen("fightfast/fightFastMain");
    StartFastRoutine();
}

}  // namespace game
