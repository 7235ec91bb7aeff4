#pragma once

// One kind of battle field: everything that lives for one battle, its start as one
// cancellable sequence, the fixed 120 ms logic step fed from frame time, fast-forward,
// and the teardown in two halves, view first and logic second. The subclasses decide
// the preparation (battle type, seed), what is built once the scene has loaded and a few
// hooks. The battle manager owns one field of each kind and is the only caller of the
// start, the frame step and the disposal. Main thread only.

#include <cstdint>
#include <memory>

#include "battle/core/BattleData.h"
#include "battle/core/CoinCtrl.h"
#include "battle/core/EBattleType.h"
#include "battle/core/EFreedomSubType.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IBattleFieldFactory.h"
#include "battle/core/SceneLogicCtrl.h"
#include "platform/tasks/Task.h"

namespace game {

class AirShipBattleMgr;
class IBattleFieldHooks;
class PresenterBridge;

class BaseBattleField {
public:
    enum class BattleFiledState : int32_t { Initing = 0, Inited = 1, DestoryedRender = 2, DestoryedLogic = 3 };
    enum class EBattleState : int32_t { None = 0, AirshipShow = 1, Batting = 2, BattleEnd = 3 };

    static constexpr int32_t FRAME_TIME = 120;
    static constexpr int32_t ONE_FRAME_EXE_COUNT = 400;
    // The random seed of every ship-against-ship and multi-person battle.
    static constexpr int32_t DUEL_RANDOM_SEED = 4999;

    explicit BaseBattleField(AirShipBattleMgr& mgr);
    virtual ~BaseBattleField();
    BaseBattleField(const BaseBattleField&) = delete;
    BaseBattleField& operator=(const BaseBattleField&) = delete;

    // Starts the battle; the rest of the sequence runs on when the scene has loaded.
    void InitBattle(std::shared_ptr<BattleData> battleData);
    // The frame step, once per rendered frame: frame time into whole logic steps.
    void Update();
    virtual void UpdateBattleLogic(int32_t deltaTime);

    virtual void DisposeBattle(bool needSave);
    void DisposeRender();
    void DisposeLogic();
    virtual void DisposeFihgtCollection();
    virtual void LogOut();
    virtual void ResetBattle() {}

    // Fast-forward to the end, without view commands; PVP and Freedom battles only.
    void SkipBattle();
    virtual void SetSkipping();

    void SetTimeScale(float timeScale, int32_t timeScaleNum);
    void SetOnlyLogicFight(bool onlyLogicFight);
    void SendAllShipDurability();
    virtual void CheckShowShipView();
    virtual void CancelFollow();
    virtual void InitBattleCamera();

    IBattleFieldRender* GetBattleFieldRender() const { return m_BattleFieldRender.get(); }
    // Null without a presenter.
    IFighterPresenter* GetBridge() const;
    // The presenter's bridge; null without a presenter.
    PresenterBridge* GetPresenterBridge() const;
    IModeCtrl* GetModelCtrl() const { return m_ModeCtrlBase.get(); }
    IBattleCameraCtrl* GetBattleCameraCtrl() const { return m_BattleCameraCtrl.get(); }
    ITurretATKRangeShowCtrl* GetTurretATKRangeShowCtrl() const { return m_TurretATKRangeShowCtrl.get(); }
    IPlayerFightDataCtrl* GetPlayerFightDataCtrl() const { return m_PlayerFightDataCtrl.get(); }
    ISPCtrl* GetSPCtrl() const { return m_SPCtrl.get(); }
    CoinCtrl* GetCoinCtrl() const { return m_CoinCtrl.get(); }
    ILootCtrl* GetLootCtrl() const { return m_LootCtrl.get(); }
    SceneLogicCtrl* GetSceneLogicCtrl() const { return m_SceneLogicCtrl.get(); }
    FighterLogicColletion* GetFighterLogicCollection() const { return m_FighterCollection.get(); }
    int32_t GetBattleDurTime() const { return m_BattleDurTime; }
    bool GetIsBattleing() const { return m_BattleState == EBattleState::Batting; }
    bool GetIsBattleInit() const {
        return battleFiledState == BattleFiledState::Initing || battleFiledState == BattleFiledState::Inited;
    }

    BattleData* GetBattleData() const { return m_BattleData.get(); }
    const std::shared_ptr<BattleData>& BattleDataPtr() const { return m_BattleData; }
    EFreedomSubType FreedomSubType() const { return m_FreedomSubType; }
    EBattleType BattleType() const { return m_BattleType; }
    int64_t StartPlayerId() const { return StartPlayerId_; }
    bool OnlyLogicFight() const { return OnlyLogicFight_; }
    bool IsSkipping() const { return IsSkipping_; }
    BattleFiledState GetBattleFiledState() const { return battleFiledState; }
    EBattleState BattleState() const { return m_BattleState; }
    int32_t LogicFrameCount() const { return m_LogicFrameCount; }
    int32_t TimeScaleNum() const { return m_TimeScaleNum; }

protected:
    virtual bool needSendPrepare() const { return false; }
    virtual void BeforeInitBattle(std::shared_ptr<BattleData> battleData) = 0;
    virtual void AfterInitBattle(BattleData& battleData) = 0;

    // The common preparations of the subclasses.
    void Prepare(std::shared_ptr<BattleData> battleData, EBattleType battleType, int64_t startPlayerId);
    static int64_t OwnPlayerId();
    // Registry filled with every ship of the data, sides as the mode wants them.
    void MakePveRegistry(BattleData& battleData);
    void MakePvpRegistry(BattleData& battleData);
    void MakeModeCtrl(EModeCtrlKind kind, BattleData& battleData, EPVPBattleType pvpBattleType);
    void MakeEnemyAid(BattleData& battleData);
    // Preparations and buildings that several kinds share.
    void PrepareFreedom(std::shared_ptr<BattleData> battleData);
    // The ship-against-ship kinds: the data's start player, and the random stream reset.
    void PrepareDuel(std::shared_ptr<BattleData> battleData, EBattleType battleType);
    void BuildFreedom(BattleData& battleData);
    // Logic only, at the player's chosen speed, with the fast-fight pop-up and routine.
    void BuildFastFight(BattleData& battleData, EModeCtrlKind kind);
    void DisableBridge();
    // The fast fields' routine: one logic step in its first frame, two in every later one.
    void StartFastRoutine();
    // The base disposal of the mode controller and the registry.
    void DisposeModeAndRegistry();

    IBattleFieldFactory& Factory() const;
    IBattleFieldHooks& Hooks() const;

    AirShipBattleMgr& m_Mgr;
    BattleFiledState battleFiledState = BattleFiledState::DestoryedLogic;
    float m_TimeScale = 1.0f;
    int32_t m_TimeScaleNum = 1;
    int32_t m_BattleDurTime = 0;
    std::shared_ptr<IModeCtrl> m_ModeCtrlBase;
    std::shared_ptr<FighterLogicColletion> m_FighterCollection;
    std::shared_ptr<IBattleFieldRender> m_BattleFieldRender;
    std::unique_ptr<IBattleFieldPresenter> m_BattleFieldPresenter;
    std::shared_ptr<IBattleCameraCtrl> m_BattleCameraCtrl;
    std::unique_ptr<ITurretATKRangeShowCtrl> m_TurretATKRangeShowCtrl;
    std::unique_ptr<IPlayerFightDataCtrl> m_PlayerFightDataCtrl;
    std::shared_ptr<IEnemyAidCtrl> m_EnemyAidCtrl;
    std::shared_ptr<BattleData> m_BattleData;
    std::unique_ptr<ISPCtrl> m_SPCtrl;
    std::unique_ptr<CoinCtrl> m_CoinCtrl;
    std::unique_ptr<ILootCtrl> m_LootCtrl;
    std::unique_ptr<SceneLogicCtrl> m_SceneLogicCtrl;
    EBattleState m_BattleState = EBattleState::None;
    EFreedomSubType m_FreedomSubType = EFreedomSubType::Normal;
    tasks::CancellationTokenSource m_CancellationTokenSource;
    int32_t m_CurFrameTime = 0;
    int32_t m_LogicFrameCount = 0;
    bool IsSkipping_ = false;
    EBattleType m_BattleType = EBattleType::None;
    int64_t StartPlayerId_ = 0;
    bool OnlyLogicFight_ = false;

private:
    tasks::Task<> RunInitBattle(std::shared_ptr<BattleData> battleData);
    void BuildAfterSceneLoad(BattleData& battleData);
    tasks::Task<> RunSkipBattle(uint64_t battle);
    tasks::Task<> RunFastRoutine(uint64_t battle);
    bool StillRunning(uint64_t battle) const { return battle == m_BattleNumber && m_TimeScaleNum > 0; }

    // Counts the battles started on this field, so that a routine of an earlier battle
    // stops instead of stepping the next one.
    uint64_t m_BattleNumber = 0;
};

}  // namespace game
