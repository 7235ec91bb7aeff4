#pragma once

// Method numbers of the patch hooks of the monster waves, rounds and loot in battle/units
// (docs/hotfix.md): a block of 100 per class, appended, never reused.

#include <cstdint>

namespace game::methods {

enum class MonsterWaveCtrl : std::int32_t {
    Init = 636001,
    Update,
    GetCurRoundStartMile,
    CheckStartRound,
    InitLength,
    InitRoundLogics,
    IsAllMonstersSpawnOver,
    GetCurMile,
    SpawnMonster,
    RoundId,
    Dispose,
    CheckSyncLevelPercentage,
    CheckCicBroadcast,
    ReleaseRounds,
    KeepsMileage,
    LevelRoundRows,
    UpdateRounds,
    NextCicConfig,
};

// Later methods of MonsterWaveCtrl (1103900-1103999).
enum class MonsterWaveCtrlSteps : std::int32_t {
    AddRound = 1103901,
    OrderRounds,
    TakeSyncTurn,
};

enum class RoundLogic : std::int32_t {
    Init = 636101,
    Update,
    IsSpawnMonsterOver,
    SetRoundStart,
    Reset,
    Clear,
    AddSpawnEntries,
};

enum class WaveSpawnMonLogic : std::int32_t {
    Init = 636201,
    IsSpawnOver,
    Update,
    SpawnMonster,
    Reset,
    Clear,
    ParseTexts,
    SetSpreadSource,
};

enum class BattleLogicServer : std::int32_t {
    Proxy = 636301,
    SetProxy,
};

enum class LootCtrl : std::int32_t {
    Init = 636401,
    Update,
    Dispose,
    OnMonsterDead,
    OnRoundStart,
    Send,
    ShowDrop,
    DropIconCount,
    SetDropDisplay,
    UnRegisterEvents,
};

// The two Create operations carry no hook: a patch cannot hand over an owned object.
enum class UnitBattleParts : std::int32_t {
    MonsterSp = 636501,
    MonsterCoin,
};

}  // namespace game::methods
