#pragma once

// What a battle shows of the loot it is given, as the battle view and the screens supply
// it: the battle camera's screen point of a map position, and the item drop panel that
// flies icons from a screen point (a dead monster's drop to the reward button, a picked
// flotsam's items to where each item is counted). Installed by the screens on LootCtrl
// and LogicBattleHandlers; without one no drop is shown (a battle without a view).

#include <cstdint>

#include "platform/engine/math/Vector2.h"

namespace game {

class ILootDropDisplay {
public:
    virtual ~ILootDropDisplay() = default;
    // False when there is no battle camera.
    virtual bool WorldToScreenPoint(engine::Vector2 mapPos, engine::Vector2& screenPoint) = 0;
    // Flies `count` icons of the item from the screen point to the reward button.
    virtual void ShowMonsterDeathDropItem(float x, float y, int32_t itemId, int32_t count) = 0;
    // Flies `count` icons of the item from the screen point to the item's own target.
    virtual void ShowDropItem(float x, float y, int32_t itemId, int32_t count) = 0;
};

}  // namespace game
