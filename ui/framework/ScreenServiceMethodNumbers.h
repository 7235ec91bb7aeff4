#pragma once

// Method numbers of the patch hooks of the item drop panel and the window manager's
// look-up by class name (docs/hotfix.md): from the block 1358000-1359999 of the battle
// screens, 100 per class, appended, never reused.

#include <cstdint>

namespace game::methods {

enum class ItemDropPanel : std::int32_t {
    InitDropPanel = 1359001,
    ShowEffectItem,
    ShowItem,
    ShowDropItem,
    ShowMonsterDeathDropItem,
    ShowDropItemByWordPos,
    GetItemFromPool,
    GetEffectItemFromPool,
    Clear,
    ScreenToPanel,
    CruisePos,
    ReturnItem,
    ReturnEffect,
    FlyIcons,
};

enum class UIBatteManagerByName : std::int32_t {
    CheckPopupExistByName = 1359101,
};

}  // namespace game::methods
