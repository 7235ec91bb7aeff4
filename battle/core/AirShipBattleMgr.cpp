/*
 * Starts a battle by pointing the current field at one of the manager's own fields, writing start
 * arguments into the battle data where needed, and passing that data to the field's InitBattle.
 * From then on the frame step, skip, speed and data reads go through the current field, so each
 * read answers for the latest start. Speed changes run through ChangeTimeScale, which pause calls
 * with index 0 and resume with the remembered index. The wave state lives outside the fields:
 * starts leave it alone, and Clear and SetVirtualWave write it. The Lua binding at the end exposes
 * part of this to scripts.
 */
#include "battle/core/AirShipBattleMgr.h"

#include "battle/core/IBattleLogicParts.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "core/util/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/lua/Lua.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/IAirShipFightRecorder.h"
#include "battle/core/BattleData.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

// The iBarrierType value that marks a main level. InitPVEBattle uses it to choose the field and
// SetVirtualWave to decide whether the wave state may change.
constexpr int32_t MAIN_LEVEL_BARRIER_TYPE = 4;

// The level's barrier type; nullopt when the level has no row.
std::optional<int32_t> BarrierType(int32_t levelId) {
    CSV::CSVLevelDataConfig::Ptr row = CSV::CSVLevelDataConfig::Get(levelId);
    if (!row) {
        // An empty optional compares unequal to every number, so callers can test against
        // MAIN_LEVEL_BARRIER_TYPE directly and a level without a row counts as not being a main
        // level.
        return std::nullopt;
    }
    return row->iBarrierType;
}

}  // namespace

// The member initializers in the header do the work. The current pointer starts at the idle field
// and is later set only from references, so it is never null and the methods here use it
// unchecked. The fields are declared before m_Factory and m_Hooks, so while they are constructed
// from *this those two are not yet set. Both take the installed values at this moment; a later
// Install call does not reach an existing manager.
AirShipBattleMgr::AirShipBattleMgr() = default;

AirShipBattleMgr::~AirShipBattleMgr() = default;

IBattleFieldFactory& AirShipBattleMgr::BattleFieldFactory() const {
    // Throws instead of returning null because the result is a reference. FighterClasses comes
    // through here and throws as well; HasBattleFieldFactory is the way to ask without an
    // exception.
    if (!m_Factory) {
        throw InvalidOperationException("no battle field factory is installed");
    }
    return *m_Factory;
}

void AirShipBattleMgr::Update() {
    HOTFIX_HOOK(methods::AirShipBattleMgr::Update, void, this);
    m_CurBattleField->Update();
}

void AirShipBattleMgr::Clear() {
    HOTFIX_HOOK(methods::AirShipBattleMgr::Clear, void, this);
    // Stays at clear until SetVirtualWave writes it again, as no start operation resets it.
    // GetVirtualWave answers false in the meantime.
    waveState = WaveState::clear;
    m_CurBattleField->LogOut();
}

void AirShipBattleMgr::InitPVEBattle(std::shared_ptr<game::BattleData> battleData) {
    HOTFIX_HOOK(methods::AirShipBattleMgr::InitPVEBattle, void, this, battleData);
    // Checked before anything else because DungeonID is read below to choose the field. A null
    // here leaves the current field and its battle untouched, whereas the other starts that take
    // data switch fields first and pass the null on to InitBattle.
    if (!battleData) {
        engine::Debug::LogError("InitPVEBattle: no battle data");
        return;
    }
    const std::optional<int32_t> barrierType = BarrierType(battleData->DungeonID);
    if (!barrierType) {
        // The start goes on after this log: an empty barrier type differs from 4, so the else
        // branch below picks m_PVEBattleField.
        engine::Debug::LogErrorFormat("InitPVEBattle: level {0} has no row; started as a plain chapter",
                                      battleData->DungeonID);
    }
    if (barrierType == MAIN_LEVEL_BARRIER_TYPE) {
        m_Hooks->SetBusBulletEnable(true);
        // Ends the outgoing field with needSave false while the pointer still refers to it; after
        // MakeCurrent it could no longer be reached this way. On the very first start the outgoing
        // field is the idle one. When the main-level field is already current, this step is
        // skipped and InitBattle runs on it directly.
        if (m_CurBattleField != &m_MainLevelBattleField) {
            m_CurBattleField->DisposeBattle(false);
        }
        MakeCurrent(m_MainLevelBattleField);
    } else {
        MakeCurrent(m_PVEBattleField);
    }
    // The move empties battleData, so every read or write of the data has to come before this
    // call. The same order holds in the other starts.
    m_CurBattleField->InitBattle(std::move(battleData));
}

void AirShipBattleMgr::InitPVPBattle(std::shared_ptr<game::BattleData> battleData, int64_t startPlayerId,
                                     EBattleType battleType, EPVPBattleType pvpBattleType, bool isGalaxy) {
    HOTFIX_HOOK(methods::AirShipBattleMgr::InitPVPBattle, void, this, battleData, startPlayerId, battleType,
                pvpBattleType, isGalaxy);
    // The cast gives both arms of the conditional one type, the base reference MakeCurrent takes.
    // The result refers to the member field itself, not to a copy, so its address stays valid for
    // the manager's lifetime.
    MakeCurrent(isGalaxy ? static_cast<BaseBattleField&>(m_GalaxyPVP) : m_PVPBattleField);
    if (battleData) {
        battleData->battleType = battleType;
        battleData->pvpBattleType = pvpBattleType;
        battleData->startPlayerID = startPlayerId;
    }
    m_CurBattleField->InitBattle(std::move(battleData));
}

void AirShipBattleMgr::InitGalaxyEnemyBattle(std::shared_ptr<game::BattleData> battleData) {
    HOTFIX_HOOK(methods::AirShipBattleMgr::InitGalaxyEnemyBattle, void, this, battleData);
    MakeCurrent(m_GalaxyFastBattleField);
    if (battleData) {
        // Overrides whatever type the caller had set; startPlayerID and pvpBattleType are left as
        // they came, unlike in InitPVPBattle.
        battleData->battleType = EBattleType::PVP;
    }
    m_CurBattleField->InitBattle(std::move(battleData));
}

void AirShipBattleMgr::InitGalaxyFreeFast(std::shared_ptr<game::BattleData> battleData, EFreedomSubType subType) {
    HOTFIX_HOOK(methods::AirShipBattleMgr::InitGalaxyFreeFast, void, this, battleData, subType);
    MakeCurrent(m_GalaxyFreeFastBattle);
    if (battleData) {
        battleData->battleType = EBattleType::Freedom;
        battleData->subType = subType;
    }
    m_CurBattleField->InitBattle(std::move(battleData));
}

void AirShipBattleMgr::InitReplayBattle() {
    HOTFIX_HOOK(methods::AirShipBattleMgr::InitReplayBattle, void, this);
    std::shared_ptr<game::BattleData> replay = m_BackFightLogic.replayData();
    // Tested before MakeCurrent, so a request without replay data leaves the current battle in
    // place.
    if (!replay) {
        return;
    }
    // The type stored in the replay data chooses the field: Freedom goes to the free replay field,
    // and every other type to the galaxy replay field.
    if (replay->battleType == EBattleType::Freedom) {
        MakeCurrent(m_GalaxyFastFreeReplayBattle);
    } else {
        MakeCurrent(m_GalaxyReplayBattleField);
    }
    m_CurBattleField->InitBattle(std::move(replay));
}

void AirShipBattleMgr::InitFreedomBattle(std::shared_ptr<game::BattleData> battleData, bool isGalaxy,
                                         EFreedomSubType subType) {
    HOTFIX_HOOK(methods::AirShipBattleMgr::InitFreedomBattle, void, this, battleData, isGalaxy, subType);
    MakeCurrent(isGalaxy ? static_cast<BaseBattleField&>(m_GalaxyFreedom) : m_FreedomBattleField);
    if (battleData) {
        // Only the sub-type is written here. battleType keeps the caller's value, whereas
        // InitGalaxyFreeFast sets it to Freedom itself.
        battleData->subType = subType;
    }
    m_CurBattleField->InitBattle(std::move(battleData));
}

void AirShipBattleMgr::InitMultiPersonBattle(std::shared_ptr<game::BattleData> battleData, EFreedomSubType subType) {
    HOTFIX_HOOK(methods::AirShipBattleMgr::InitMultiPersonBattle, void, this, battleData, subType);
    MakeCurrent(m_MultiPersonBattleFiled);
    if (battleData) {
        battleData->subType = subType;
    }
    m_CurBattleField->InitBattle(std::move(battleData));
}

void AirShipBattleMgr::SkipBattle() {
    HOTFIX_HOOK(methods::AirShipBattleMgr::SkipBattle, void, this);
    const EBattleType battleType = BattleType();
    if (battleType != EBattleType::Freedom && battleType != EBattleType::PVP) {
        return;
    }
    // Must precede the skip: a battle paused at index 0 gets its remembered speed back before the
    // field is told to fast-forward.
    ResumeBattle();
    m_CurBattleField->SkipBattle();
}

void AirShipBattleMgr::SetAllEntityBarActive(bool isActive) {
    HOTFIX_HOOK(methods::AirShipBattleMgr::SetAllEntityBarActive, void, this, isActive);
    // Without a render object the request is dropped. The manager does not store the flag, so it
    // is not applied to a render that appears later.
    if (IBattleFieldRender* render = GetBattleFieldRender()) {
        render->SetBattleBarActive(isActive);
    }
}

// Lua has to change the flag through this method, because the binding exposes the field itself as
// read-only.
void AirShipBattleMgr::ChangeBulletIsThumbnail(bool state) {
    HOTFIX_HOOK(methods::AirShipBattleMgr::ChangeBulletIsThumbnail, void, this, state);
    if (BulletIsThumbnail != state) {
        BulletIsThumbnail = state;
    }
}

const std::vector<float>& AirShipBattleMgr::m_TimeScales() {
    static const std::vector<float> none;
    // The list is cached after the first successful lookup. While the lookup gives null, each call
    // tries again, so a list that is loaded later is still picked up; until then callers get a
    // reference to the shared empty vector.
    if (!m_TimeScalesTemp) {
        m_TimeScalesTemp = CSV::CSVGlobalParam::GetNumberListByKey("BattleSpeedScale");
    }
    return m_TimeScalesTemp ? *m_TimeScalesTemp : none;
}

void AirShipBattleMgr::ChangeTimeScale(int32_t index) {
    HOTFIX_HOOK(methods::AirShipBattleMgr::ChangeTimeScale, void, this, index);
    const std::vector<float>& scales = m_TimeScales();
    // With a list of three factors, indices 0 to 2 pass, while -1 and 3 leave speed, field and
    // listeners untouched. An empty list rejects every index, so pausing has no effect then
    // either.
    if (index < 0 || static_cast<size_t>(index) >= scales.size()) {
        return;
    }
    // Index and factor are stored first because UpdateTimeScale reads both. Listeners run last,
    // when the manager and the current field already have the new speed.
    m_TimeScaleNum = index;
    m_TimeScale = scales[static_cast<size_t>(index)];
    UpdateTimeScale();
    OnTimeScaleChanged.Invoke(m_TimeScale);
}

void AirShipBattleMgr::PauseBattle() {
    HOTFIX_HOOK(methods::AirShipBattleMgr::PauseBattle, void, this);
    // A second pause must not overwrite the remembered index with 0, or resume would have no speed
    // to return to. Pausing at index 2 stores 2 and switches to 0; pausing again does nothing, and
    // ResumeBattle then sees 0 against 2 and switches back to 2.
    if (m_TimeScaleNum != 0) {
        m_LastTimeScaleNum = m_TimeScaleNum;
        ChangeTimeScale(0);
    }
}

void AirShipBattleMgr::ResumeBattle() {
    HOTFIX_HOOK(methods::AirShipBattleMgr::ResumeBattle, void, this);
    if (m_TimeScaleNum != m_LastTimeScaleNum) {
        ChangeTimeScale(m_LastTimeScaleNum);
    }
}

// Sends the stored pair to whichever field is current now, without invoking OnTimeScaleChanged.
// The speed members belong to the manager and outlive a change of field, so this call can hand
// them to a newly current one.
void AirShipBattleMgr::UpdateTimeScale() {
    HOTFIX_HOOK(methods::AirShipBattleMgr::UpdateTimeScale, void, this);
    m_CurBattleField->SetTimeScale(m_TimeScale, m_TimeScaleNum);
}

float AirShipBattleMgr::GetRealTimeScale() {
    HOTFIX_HOOK(methods::AirShipBattleMgr::GetRealTimeScale, float, this);
    const int32_t index = m_TimeScaleNum > 0 ? m_TimeScaleNum : m_LastTimeScaleNum;
    const std::vector<float>& scales = m_TimeScales();
    // Without a usable list entry the last applied factor is the answer, which is 1.0 if the speed
    // was never changed.
    if (index < 0 || static_cast<size_t>(index) >= scales.size()) {
        return m_TimeScale;
    }
    return scales[static_cast<size_t>(index)];
}

void AirShipBattleMgr::SetVirtualWave(bool isVirtual, int32_t levelId, bool isResult) {
    HOTFIX_HOOK(methods::AirShipBattleMgr::SetVirtualWave, void, this, isVirtual, levelId, isResult);
    if (isVirtual) {
        waveState = WaveState::nomalWave;
        return;
    }
    // A level that has no row, or is not a main level, leaves the wave state as it was.
    if (BarrierType(levelId) == MAIN_LEVEL_BARRIER_TYPE) {
        waveState = isResult ? WaveState::nomalWave : WaveState::virtualWave;
    }
}

void AirShipBattleMgr::PassVirtualWave() {
    HOTFIX_HOOK(methods::AirShipBattleMgr::PassVirtualWave, void, this);
    // The cast gives null both for a null controller and for a mode that is not PVE, so the call
    // does nothing in those cases. It forwards to the result controller and does not touch
    // waveState. EventCompletion follows the same path.
    if (auto* pve = dynamic_cast<IPVEModeCtrl*>(GetModelCtrl())) {
        if (IPVEBattleResultCtrl* result = pve->GetPVEBattleResultCtrl()) {
            result->PassVirtualWave();
        }
    }
}

void AirShipBattleMgr::EventCompletion() {
    HOTFIX_HOOK(methods::AirShipBattleMgr::EventCompletion, void, this);
    if (auto* pve = dynamic_cast<IPVEModeCtrl*>(GetModelCtrl())) {
        if (IPVEBattleResultCtrl* result = pve->GetPVEBattleResultCtrl()) {
            result->EventCompletion();
        }
    }
}

IAirShipFightRecorder* AirShipBattleMgr::GetPlayerFightInfo(int64_t playerId) {
    HOTFIX_HOOK(methods::AirShipBattleMgr::GetPlayerFightInfo, IAirShipFightRecorder*, this, playerId);
    IPlayerFightDataCtrl* statistics = GetPlayerFightDataCtrl();
    return statistics ? statistics->GetPlayerFightInfo(playerId) : nullptr;
}

// Name is used three times: as the method, as its number in methods::AirShipBattleMgr and as the
// BattleData member, so a new entry needs all three under one spelling. Strings are returned as
// copies and stay valid after the battle data is gone.
#define GAME_BATTLE_DATA_READ(Type, Name, Neutral)                                               \
    Type AirShipBattleMgr::Name() const {                                                        \
        HOTFIX_HOOK(methods::AirShipBattleMgr::Name, Type, const_cast<AirShipBattleMgr*>(this)); \
        const game::BattleData* data = GetBattleData();                                          \
        return data ? data->Name : Neutral;                                                      \
    }
// For DungeonID this returns data->DungeonID, or 0 without data. A caller cannot tell that 0 from
// a stored 0 and has to check GetBattleData when the difference matters.
GAME_BATTLE_DATA_READ(int32_t, DungeonID, 0)
GAME_BATTLE_DATA_READ(std::string, EnemyPlayerId, std::string())
GAME_BATTLE_DATA_READ(int32_t, MileAge, 0)
GAME_BATTLE_DATA_READ(int32_t, SurplusPickNum, 0)
GAME_BATTLE_DATA_READ(int32_t, MyMaxAirShipCnt, 0)
GAME_BATTLE_DATA_READ(int32_t, MyPVPRank, 0)
GAME_BATTLE_DATA_READ(int32_t, PVPFightType, 0)
GAME_BATTLE_DATA_READ(int32_t, EnemyRoboId, 0)
GAME_BATTLE_DATA_READ(int32_t, BossId, 0)
GAME_BATTLE_DATA_READ(std::string, EnemyPlayerName, std::string())
#undef GAME_BATTLE_DATA_READ

bool AirShipBattleMgr::IsResultUnasked() const {
    HOTFIX_HOOK(methods::AirShipBattleMgr::IsResultUnasked, bool, const_cast<AirShipBattleMgr*>(this));
    const IModeCtrl* mode = GetModelCtrl();
    // A running battle without a mode controller counts as unreported and gives true. Once the
    // mode has reported, or when no battle is running, the answer is false.
    return GetIsBattleing() && !(mode && mode->ResultReported());
}

void AirShipBattleMgr::SetSurplusPickNum(int32_t value) {
    HOTFIX_HOOK(methods::AirShipBattleMgr::SetSurplusPickNum, void, this, value);
    if (game::BattleData* data = BattleData()) {
        data->SurplusPickNum = value;
    }
}

AirShipInfo* AirShipBattleMgr::SelfAirShipInfo() const {
    HOTFIX_HOOK(methods::AirShipBattleMgr::SelfAirShipInfo, AirShipInfo*, const_cast<AirShipBattleMgr*>(this));
    const game::BattleData* data = GetBattleData();
    return data ? data->SelfMainAirShipInfo : nullptr;
}

AirShipInfoList* AirShipBattleMgr::AirshipInfos() const {
    HOTFIX_HOOK(methods::AirShipBattleMgr::AirshipInfos, AirShipInfoList*, const_cast<AirShipBattleMgr*>(this));
    // Uses the non-const accessor because callers get a pointer to the list inside the battle
    // data: their changes alter the battle's setup, and the pointer must not be kept longer than
    // that data.
    game::BattleData* data = BattleData();
    return data ? &data->AirShipInfos : nullptr;
}

AirShipInfoList* AirShipBattleMgr::AidshipInfos() const {
    HOTFIX_HOOK(methods::AirShipBattleMgr::AidshipInfos, AirShipInfoList*, const_cast<AirShipBattleMgr*>(this));
    game::BattleData* data = BattleData();
    return data ? &data->AidShipInfos : nullptr;
}

game::VirtualPlayerInfo* AirShipBattleMgr::VirtualPlayerInfo() const {
    HOTFIX_HOOK(methods::AirShipBattleMgr::VirtualPlayerInfo, game::VirtualPlayerInfo*,
                const_cast<AirShipBattleMgr*>(this));
    if (game::BattleData* data = BattleData()) {
        for (const std::unique_ptr<game::VirtualPlayerInfo>& info : data->VirtualPlayerInfos) {
            // The first Defense entry wins. Given a null entry, one of another faction and two
            // Defense entries, the third is returned and the fourth is not looked at.
            if (info && info->FactionType == EFactionType::Defense) {
                return info.get();
            }
        }
    }
    return nullptr;
}

MultiPlayerInfo* AirShipBattleMgr::GetMultiPlayerInfo(int64_t playerId) const {
    HOTFIX_HOOK(methods::AirShipBattleMgr::GetMultiPlayerInfo, MultiPlayerInfo*, const_cast<AirShipBattleMgr*>(this),
                playerId);
    if (game::BattleData* data = BattleData()) {
        // Find gives a pointer to the owning slot, so an unknown player and a slot holding null
        // both end in null. The dictionary entry keeps ownership of the result.
        if (std::unique_ptr<MultiPlayerInfo>* info = data->multiPlayerInfos.Find(playerId)) {
            return info->get();
        }
    }
    return nullptr;
}

}  // namespace game

// The manager's surface as the Lua scripts use it: steering, speeds, waves and the reads of
// the current battle. Starts that take battle data stay on the compiled side, which builds it.
LUA_BINDING(AirShipBattleMgr) {
    using game::AirShipBattleMgr;
    // Scripts look members up by the quoted names, so renaming a C++ method leaves scripts working
    // as long as its string stays. The m_TimeScales getter returns a copy, so a script cannot
    // alter the cached list; it takes a non-const manager because the first read may fill that
    // cache.
    lua::Class<AirShipBattleMgr, engine::Behaviour>(state, "AirShipBattleMgr")
        .StaticProperty("Instance", [] { return &AirShipBattleMgr::Instance(); })
        .Method<&AirShipBattleMgr::DisposeBattle>("DisposeBattle")
        .Method<&AirShipBattleMgr::CommonDisposeBattle>("CommonDisposeBattle")
        .Method<&AirShipBattleMgr::ResetBattle>("ResetBattle")
        .Method<&AirShipBattleMgr::SkipBattle>("SkipBattle")
        .Method<&AirShipBattleMgr::SendAllShipDurability>("SendAllShipDurability")
        .Method<&AirShipBattleMgr::SetAllEntityBarActive>("SetAllEntityBarActive")
        .Method<&AirShipBattleMgr::ChangeBulletIsThumbnail>("ChangeBulletIsThumbnail")
        .Method<&AirShipBattleMgr::DestoryGalaxyRoom>("DestoryGalaxyRoom")
        .Method<&AirShipBattleMgr::SetOnlyLogicFight>("SetOnlyLogicFight")
        .Method<&AirShipBattleMgr::InitReplayBattle>("InitReplayBattle")
        .Method<&AirShipBattleMgr::ChangeTimeScale>("ChangeTimeScale")
        .Method<&AirShipBattleMgr::PauseBattle>("PauseBattle")
        .Method<&AirShipBattleMgr::ResumeBattle>("ResumeBattle")
        .Method<&AirShipBattleMgr::UpdateTimeScale>("UpdateTimeScale")
        .Method<&AirShipBattleMgr::GetTimeScale>("GetTimeScale")
        .Method<&AirShipBattleMgr::GetRealTimeScale>("GetRealTimeScale")
        .Method<&AirShipBattleMgr::SetVirtualWave>("SetVirtualWave")
        .Method<&AirShipBattleMgr::GetVirtualWave>("GetVirtualWave")
        .Method<&AirShipBattleMgr::PassVirtualWave>("PassVirtualWave")
        .Method<&AirShipBattleMgr::EventCompletion>("EventCompletion")
        .Method<&AirShipBattleMgr::GetBattleDurTime>("GetBattleDurTime")
        .Method<&AirShipBattleMgr::GetIsBattleing>("GetIsBattleing")
        .Method<&AirShipBattleMgr::GetIsBattleInit>("GetIsBattleInit")
        .Method<&AirShipBattleMgr::IsResultUnasked>("IsResultUnasked")
        .Property("m_TimeScales", [](AirShipBattleMgr& m) { return m.m_TimeScales(); })
        .Property("OnlyLogicFight", [](const AirShipBattleMgr& m) { return m.OnlyLogicFight(); })
        .Property("ReplayResult", [](const AirShipBattleMgr& m) { return m.ReplayResult(); })
        .Property("BattleType", [](const AirShipBattleMgr& m) { return m.BattleType(); })
        .Property("StartPlayerId", [](const AirShipBattleMgr& m) { return m.StartPlayerId(); })
        .Property("IsSkipping", [](const AirShipBattleMgr& m) { return m.IsSkipping(); })
        .Property("FreedomSubType", [](const AirShipBattleMgr& m) { return m.FreedomSubType(); })
        .Property("DungeonID", [](const AirShipBattleMgr& m) { return m.DungeonID(); })
        .Property("EnemyPlayerId", [](const AirShipBattleMgr& m) { return m.EnemyPlayerId(); })
        .Property("MileAge", [](const AirShipBattleMgr& m) { return m.MileAge(); })
        .Property(
            "SurplusPickNum", [](const AirShipBattleMgr& m) { return m.SurplusPickNum(); },
            [](AirShipBattleMgr& m, int32_t value) { m.SetSurplusPickNum(value); })
        .Property("MyMaxAirShipCnt", [](const AirShipBattleMgr& m) { return m.MyMaxAirShipCnt(); })
        .Property("MyPVPRank", [](const AirShipBattleMgr& m) { return m.MyPVPRank(); })
        .Property("PVPFightType", [](const AirShipBattleMgr& m) { return m.PVPFightType(); })
        .Property("EnemyRoboId", [](const AirShipBattleMgr& m) { return m.EnemyRoboId(); })
        .Property("BossId", [](const AirShipBattleMgr& m) { return m.BossId(); })
        .Property("EnemyPlayerName", [](const AirShipBattleMgr& m) { return m.EnemyPlayerName(); })
        .Field("leftMonsterDropCnt", &AirShipBattleMgr::leftMonsterDropCnt)
        .ReadOnlyField("BulletIsThumbnail", &AirShipBattleMgr::BulletIsThumbnail);
}
