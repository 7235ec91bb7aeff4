/*
 * Supplies further hook numbers to the shared methods namespace, with values counting up from the
 * first in each group except where one is written out midway.
 */
#pragma once

// Method numbers of the patch hooks of the battle screens (docs/hotfix.md): block
// 1358000-1359999, 100 per class, appended, never reused.

#include <cstdint>

namespace game::methods {

enum class UIMechaIconPart : std::int32_t {
    Init = 1358001,
    SetActive,
    RefreshShow,
    UpdateBattleDurTime,
    Dispose,
};

enum class UIMechaIconItemRefresh : std::int32_t {
    Refresh = 1358101,
};

enum class UIRootProgressItem : std::int32_t {
    Init = 1358201,
    SetSrlAndType,
    SetActive,
    Clear,
    Redraw,
    CheckHp,
    HpChanged,
    MaxHpChanged,
    ShieldChanged,
    MaxShieldChanged,
};

enum class BattleScreenServices : std::int32_t {
    Install = 1358301,
    Uninstall,
};

enum class CameraScreens : std::int32_t {
    AnyPopupExist = 1358401,
    GalaxyBuildingResourcePopupExist,
};

enum class LootDropDisplay : std::int32_t {
    WorldToScreenPoint = 1358501,
    ShowMonsterDeathDropItem,
    // Written out because it leaves the block: counting on would give 1358503. A name added below
    // it takes 1362202, not a number in the 13585xx group.
    ShowDropItem = 1362201,
};

enum class UICosmicTreasureItem : std::int32_t {
    Init = 1358601,
    Refresh,
    ItemClickHandler,
    UseSkill,
    UpdateBattleDurTime,
    RefreshSkillInfo,
    RefreshState,
    StateChanged,
    AutoStateChanged,
    SetActive,
    Dispose,
};

}  // namespace game::methods
