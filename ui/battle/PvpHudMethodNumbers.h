#pragma once

// Method numbers of the patch hooks of the PVP top HUD part and its ship items
// (docs/hotfix.md): block 1356000-1356999, 100 per class, appended, never reused.

#include <cstdint>

namespace game::methods {

enum class UIPVPTopHudPart : std::int32_t {
    Init = 1356001,
    Dispose,
    InitCom,
    InitItems,
    InitTargetName,
};

enum class UIPVPTopHudItem : std::int32_t {
    Init = 1356101,
    SetShipData,
    RefreshShow,
    RefreshAirshipInfo,
    AirShipHpChanged,
    AirShipShieldChanged,
    AirShipMaxHpChanged,
    AirShipMaxShieldChanged,
    Dispose,
};

}  // namespace game::methods
