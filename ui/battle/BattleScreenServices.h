#pragma once

// What the battle view and the loot ask of the screens, installed once by the client at
// start: the cameras learn from the window manager whether a popup is open (no drag or
// wheel zoom under one); a monster's drop flies from its screen point through the battle
// camera to the reward button on the item drop panel, and a picked flotsam's items from
// the screen point of the tap to their own targets. A battle without a view (the logic
// tests) installs nothing.

#include <cstdint>

#include "battle/core/ILootDropDisplay.h"
#include "battle/view/BattleViewServices.h"

namespace UI {

class BattleScreenServices {
public:
    // Installs both seams; a second call changes nothing.
    static void Install();
    // Restores the defaults of both seams (tests).
    static void Uninstall();
};

// The window manager's answers for the cameras.
class CameraScreens final : public game::ICameraScreens {
public:
    bool AnyPopupExist() override;
    bool GalaxyBuildingResourcePopupExist() override;
};

// The running battle's camera and the item drop panel for the loot and the pick-ups.
class LootDropDisplay final : public game::ILootDropDisplay {
public:
    bool WorldToScreenPoint(engine::Vector2 mapPos, engine::Vector2& screenPoint) override;
    void ShowMonsterDeathDropItem(float x, float y, int32_t itemId, int32_t count) override;
    void ShowDropItem(float x, float y, int32_t itemId, int32_t count) override;
};

}  // namespace UI
