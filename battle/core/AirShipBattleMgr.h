#pragma once

// The one entry point through which the client starts, steers, reads and ends a battle.
// It owns one field of every battle kind and a pointer to the current one, through which
// every query about the running battle goes; the battle speed with pause and resume; the
// wave state of virtual waves; and the background fight. Each rendered frame it runs the
// current field's frame step, the only thing that drives the battle clock. It answers the
// fighter registries for the current field. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BackFightLogic.h"
#include "battle/core/BattleFieldHooks.h"
#include "battle/core/FreedomBattleFiled.h"
#include "battle/core/GalaxyFastBattleField.h"
#include "battle/core/IFighterRegistryHost.h"
#include "battle/core/MainLevelBattleField.h"
#include "battle/core/MultiPersonBattleFiled.h"
#include "battle/core/PVPBattleField.h"
#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"
#include "core/events/ActionDelegate.h"

namespace game {

class AirShipBattleMgr : public TSingletonComponent<AirShipBattleMgr>, public IClear, public IFighterRegistryHost {
public:
    enum class WaveState : int32_t { nomalWave = 1, virtualWave = 2, clear = 3 };

    AirShipBattleMgr();
    ~AirShipBattleMgr() override;

    // The layers above install what the fields build per battle; no battle starts before.
    void SetBattleFieldFactory(IBattleFieldFactory* factory) { m_Factory = factory; }
    // The factory every battle manager starts with (the client installs its own once at
    // start, before the manager exists); null: none. Not owned.
    static void InstallBattleFieldFactory(IBattleFieldFactory* factory) { s_InstalledFactory = factory; }
    static IBattleFieldFactory* InstalledBattleFieldFactory() { return s_InstalledFactory; }
    bool HasBattleFieldFactory() const { return m_Factory != nullptr; }
    IBattleFieldFactory& BattleFieldFactory() const;
    // Null restores the default hooks.
    void SetBattleFieldHooks(IBattleFieldHooks* hooks) { m_Hooks = hooks ? hooks : &m_DefaultHooks; }
    // The hooks every battle manager starts with (the layers above fill them once at
    // start, before the manager exists); null: the default hooks. Not owned.
    static void InstallBattleFieldHooks(IBattleFieldHooks* hooks) { s_InstalledHooks = hooks; }
    IBattleFieldHooks& BattleFieldHooks() const { return *m_Hooks; }

    void Update() override;
    // Wave state clear, then the current field logs out.
    void Clear() override;

    // Start operations: each makes its field current and starts it with the data.
    void InitPVEBattle(std::shared_ptr<game::BattleData> battleData);
    void InitPVPBattle(std::shared_ptr<game::BattleData> battleData, int64_t startPlayerId, EBattleType battleType,
                       EPVPBattleType pvpBattleType, bool isGalaxy);
    void InitGalaxyEnemyBattle(std::shared_ptr<game::BattleData> battleData);
    void InitGalaxyFreeFast(std::shared_ptr<game::BattleData> battleData, EFreedomSubType subType);
    // With the kept replay data; nothing without it.
    void InitReplayBattle();
    void InitFreedomBattle(std::shared_ptr<game::BattleData> battleData, bool isGalaxy, EFreedomSubType subType);
    void InitMultiPersonBattle(std::shared_ptr<game::BattleData> battleData, EFreedomSubType subType);

    void DisposeBattle(bool needSave) { m_CurBattleField->DisposeBattle(needSave); }
    void CommonDisposeBattle(bool needSave) { m_CurBattleField->DisposeBattle(needSave); }
    void ResetBattle() { m_CurBattleField->ResetBattle(); }
    // Freedom and PVP only: back to the chosen speed, then fast-forward to the end.
    void SkipBattle();
    void SendAllShipDurability() { m_CurBattleField->SendAllShipDurability(); }
    void SetAllEntityBarActive(bool isActive);
    void ChangeBulletIsThumbnail(bool state);
    void DestoryGalaxyRoom() { m_Hooks->ExitGalaxyRoom(true); }
    void SetOnlyLogicFight(bool onlyLogicFight) { m_MainLevelBattleField.SetOnlyLogicFight(onlyLogicFight); }
    bool OnlyLogicFight() const { return m_MainLevelBattleField.OnlyLogicFight(); }

    // Speed: an index into the "BattleSpeedScale" list; 0 pauses, 1 is the normal speed.
    // An index outside the list changes nothing.
    void ChangeTimeScale(int32_t index);
    void PauseBattle();
    void ResumeBattle();
    void UpdateTimeScale();
    float GetTimeScale() const { return m_TimeScale; }
    // The factor of the current index, or of the remembered one while paused.
    float GetRealTimeScale();
    // Empty while the design tables do not have the list.
    const std::vector<float>& m_TimeScales();
    int32_t TimeScaleNum() const { return m_TimeScaleNum; }
    int32_t LastTimeScaleNum() const { return m_LastTimeScaleNum; }
    ActionDelegate OnTimeScaleChanged;

    void SetVirtualWave(bool isVirtual, int32_t levelId, bool isResult);
    bool GetVirtualWave() const { return waveState == WaveState::virtualWave; }
    void PassVirtualWave();
    void EventCompletion();
    WaveState GetWaveState() const { return waveState; }

    // Pass-through to the current field.
    BaseBattleField& CurBattleField() const { return *m_CurBattleField; }
    FighterLogicColletion* GetFighterLogicCollection() override {
        return m_CurBattleField->GetFighterLogicCollection();
    }
    IFighterPresenter* GetBridge() override { return m_CurBattleField->GetBridge(); }
    // The current battle's presenter bridge; null without a view.
    PresenterBridge* GetPresenterBridge() const { return m_CurBattleField->GetPresenterBridge(); }
    IBattleFieldRender* GetBattleFieldRender() const { return m_CurBattleField->GetBattleFieldRender(); }
    IModeCtrl* GetModelCtrl() const { return m_CurBattleField->GetModelCtrl(); }
    IBattleCameraCtrl* GetBattleCameraCtrl() const { return m_CurBattleField->GetBattleCameraCtrl(); }
    ITurretATKRangeShowCtrl* GetTurretATKRangeShowCtrl() const { return m_CurBattleField->GetTurretATKRangeShowCtrl(); }
    IPlayerFightDataCtrl* GetPlayerFightDataCtrl() const { return m_CurBattleField->GetPlayerFightDataCtrl(); }
    ISPCtrl* GetSPCtrl() const { return m_CurBattleField->GetSPCtrl(); }
    CoinCtrl* GetCoinCtrl() const { return m_CurBattleField->GetCoinCtrl(); }
    ILootCtrl* GetLootCtrl() const { return m_CurBattleField->GetLootCtrl(); }
    SceneLogicCtrl* GetSceneLogicCtrl() const { return m_CurBattleField->GetSceneLogicCtrl(); }
    int32_t GetBattleDurTime() const { return m_CurBattleField->GetBattleDurTime(); }
    bool GetIsBattleing() const { return m_CurBattleField->GetIsBattleing(); }
    bool GetIsBattleInit() const { return m_CurBattleField->GetIsBattleInit(); }
    // A battle still steps and has not sent its result: a result notice now was never
    // asked for, and both the compiled handler and Lua leave the battle alone.
    bool IsResultUnasked() const;
    EBattleType BattleType() const override { return m_CurBattleField->BattleType(); }
    int64_t StartPlayerId() const { return m_CurBattleField->StartPlayerId(); }
    bool IsSkipping() const { return m_CurBattleField->IsSkipping(); }
    EFreedomSubType FreedomSubType() const { return m_CurBattleField->FreedomSubType(); }
    game::BattleData* m_BattleData() const { return m_CurBattleField->GetBattleData(); }
    game::BattleData* BattleData() const { return m_CurBattleField->GetBattleData(); }

    // IFighterRegistryHost
    const game::BattleData* GetBattleData() const override { return m_CurBattleField->GetBattleData(); }
    IAirShipFightRecorder* GetPlayerFightInfo(int64_t playerId) override;
    IFighterClasses& FighterClasses() override { return BattleFieldFactory().FighterClasses(); }

    // Reads of the current battle data; 0, empty or null without data.
    int32_t DungeonID() const;
    std::string EnemyPlayerId() const;
    int32_t MileAge() const;
    int32_t SurplusPickNum() const;
    void SetSurplusPickNum(int32_t value);
    int32_t MyMaxAirShipCnt() const;
    int32_t MyPVPRank() const;
    int32_t PVPFightType() const;
    int32_t EnemyRoboId() const;
    int32_t BossId() const;
    std::string EnemyPlayerName() const;
    AirShipInfo* SelfAirShipInfo() const;
    AirShipInfoList* AirshipInfos() const;
    AirShipInfoList* AidshipInfos() const;
    game::VirtualPlayerInfo* VirtualPlayerInfo() const;
    MultiPlayerInfo* GetMultiPlayerInfo(int64_t playerId) const;

    BackFightLogic& backFightLogic() { return m_BackFightLogic; }
    bool ReplayResult() const { return m_BackFightLogic.IsBackFight(); }

    int32_t leftMonsterDropCnt = 0;
    bool BulletIsThumbnail = false;

private:
    void MakeCurrent(BaseBattleField& field) { m_CurBattleField = &field; }

    GalaxyFastFreedomBattleField m_GalaxyFreeFastBattle{*this};
    GalaxyFastFreeReplayBattle m_GalaxyFastFreeReplayBattle{*this};
    GalaxyFastBattleField m_GalaxyFastBattleField{*this};
    GalaxyReplayBattleField m_GalaxyReplayBattleField{*this};
    GalaxyPVEBattleField m_GalaxyPVE{*this};
    GalaxyPVPBattleField m_GalaxyPVP{*this};
    GalaxyFreedomBattleField m_GalaxyFreedom{*this};
    PVEBattleField m_PVEBattleField{*this};
    PVPBattleField m_PVPBattleField{*this};
    FreedomBattleFiled m_FreedomBattleField{*this};
    MultiPersonBattleFiled m_MultiPersonBattleFiled{*this};
    MainLevelBattleField m_MainLevelBattleField{*this};
    // Current until the first start; never started.
    MainLevelBattleField m_IdleBattleField{*this};
    BaseBattleField* m_CurBattleField = &m_IdleBattleField;

    float m_TimeScale = 1.0f;
    int32_t m_TimeScaleNum = 1;
    int32_t m_LastTimeScaleNum = 1;
    BackFightLogic m_BackFightLogic;
    WaveState waveState = WaveState::nomalWave;
    std::shared_ptr<std::vector<float>> m_TimeScalesTemp;

    static inline IBattleFieldFactory* s_InstalledFactory = nullptr;
    IBattleFieldFactory* m_Factory = s_InstalledFactory;
    game::BattleFieldHooks m_DefaultHooks;
    static inline IBattleFieldHooks* s_InstalledHooks = nullptr;
    IBattleFieldHooks* m_Hooks = s_InstalledHooks ? s_InstalledHooks : &m_DefaultHooks;
};

}  // namespace game
