/*
 * Gives each hooked method of these classes a fixed number, which the HOTFIX_HOOK lines use to
 * name their method. Each enum starts at its own hundred plus one and counts up, so numbers do not
 * collide between classes while an enum stays below a hundred entries.
 */
#pragma once

// The patch-hook numbers of the ring task, the guided tasks, the galaxy buffs and the
// scene buff (block 1007000-1008999, 100 per class; the guided tasks'
// seam and the manager's buff questions sit in the block's last free hundreds).

#include <cstdint>

namespace game::methods {

// Unnumbered entries follow from the one before: Init is 1007001, ClearRes 1007002 and
// SqrDistanceToShip 1007026. A new entry belongs at the end, since one put in the middle shifts
// the numbers after it.
enum class GalaxyTask : std::int32_t {
    Init = 1007001,
    ClearRes,
    CheckPlace,
    Start,
    FindPath,
    FindNext,
    FindComplete,
    Move,
    GotoGate,
    CheckGateFunc,
    GotoPlace,
    CheckPlaceFunc,
    CheckReachPos,
    Update,
    Stop,
    SetActive,
    SetAuto,
    OnSwitchGalaxy,
    SendBattle,
    Delay,
    CancelDelay,
    RunDelay,
    ReportFinish,
    IsType,
    OwnShip,
    SqrDistanceToShip,
};
enum class GalaxyTaskRes : std::int32_t { Init = 1007101, OnSceneSwitch, Clear };
enum class GalaxyNewTask : std::int32_t {
    DoTask = 1007201,
    RegisterEvent,
    UnRegisterEvent,
    OnSwitchGalaxyCompleted,
    OnRunFindPathCompleted,
    OnRunFindPathCancel,
    Do,
    Done,
};
// The same method name in another class is another number: Do is 1007301 here and 1007207 in
// GalaxyNewTask.
enum class BattleSunFindTask : std::int32_t { Do = 1007301 };
enum class OpenTeamPanelTask : std::int32_t { Do = 1007401 };
enum class GalaxyMineTask : std::int32_t { Do = 1007501, mineType };
enum class GalaxySkillTask : std::int32_t { Do = 1007601 };
enum class CrossGalaxyFindTask : std::int32_t { Do = 1007701, Done };
enum class GalaxyMineBattleTask : std::int32_t { mineType = 1007801 };
enum class OpenPorDetailPopUpTask : std::int32_t { Do = 1007901, Done };

// Sits out of sequence, in the hundred after the manager's 1008801.
enum class GalaxyBuff : std::int32_t { Percentage = 1008901 };
enum class ShipSpeedBuff : std::int32_t { AddBuff = 1008001 };
enum class HideMipMapBuff : std::int32_t { AddBuff = 1008101 };
enum class PrepareLossBuff : std::int32_t { AddBuff = 1008201, LossInterval, LostValue };
enum class EnergyBuff : std::int32_t { AddBuff = 1008301 };
enum class GalaxyBuffComp : std::int32_t {
    InitBuffMap = 1008401,
    ClearBuffMap,
    CreateStellarBuff,
    InitPrepareBuff,
    GetBuffValue,
    Update,
    UpdatePrepareLoss,
    CostPrepare,
};
enum class GalaxySceneBuff : std::int32_t {
    SetGalaxyBuff = 1008501,
    GalaxyBuffConfig,
    Update,
    RefreshGalaxyBuffIntervalTime,
    GalaxyBuffIntervalTimeSendReq,
    Clear,
};
enum class GalaxyTaskCommands : std::int32_t { Install = 1008601, Get };
enum class RoomFleetSeams : std::int32_t { StartAutoMove = 1008701, IsAutoMoving, MainFleetEnergy };
// GetBuffValue here is 1008804, apart from the 1008405 of GalaxyBuffComp.
enum class GalaxyManagerTasks : std::int32_t {
    SetGalaxyBuff = 1008801,
    GalaxyBuffConfig,
    CurrentGalaxyBuff,
    GetBuffValue,
};

}  // namespace game::methods
