#pragma once

// The patch-hook numbers of the galaxy's mines, gates and planets (block 1030000-1049999, 100 per
// class).

#include <cstdint>

namespace game::methods {

enum class GalaxyMine : std::int32_t {
    Priority = 1030001,
    Init,
    SetData,
    SetConfData,
    GetTip,
    GetPortPos,
    OnLoadComplete,
    TickMove,
    Clear,
    ShowNotice,
    SetParent,
};
enum class GalaxyMineManager : std::int32_t {
    Init = 1030101,
    CreateMine,
    Update,
    Tick,
    Check,
    Refresh,
    Remove,
    TickMove,
    ClearMark,
    Clear,
    Pause,
    GetCurMineId,
    DeductMineLeftCnt,
    ResetTickMineLeftCnt,
    ResetDayData,
    RefreshDayData,
};
enum class GalaxyPortal : std::int32_t {
    Priority = 1030201,
    Init,
    SetData,
    ShowNotice,
};
enum class GalaxyPortalManager : std::int32_t {
    Init = 1030301,
    Update,
    Tick,
    Check,
    CheckAllOutOfProtectDistance,
    ClearMark,
    Clear,
    Pause,
};

enum class GalaxyPlanet : std::int32_t {
    Priority = 1030401,
    Init,
    SetConfData,
    GetPortPos,
    OnLoadComplete,
    ShowNotice,
    SetParent,
};
enum class GalaxyPlanetManager : std::int32_t {
    Init = 1030501,
    ResetPlanetData,
    Update,
    Tick,
    Check,
    CheckAllOutOfProtectDistance,
    ClearMark,
    Clear,
};

}  // namespace game::methods
