#pragma once

// What the fighters without a body (the super weapons and the virtual players) share: in
// PVP and freedom battles they ride on a ship of their side, and the player's keys and
// buttons cast one of their skills only when it is ready.

#include <cstdint>

#include "battle/core/EBattleType.h"

namespace game {

class IFighter;
class SkillComponent;

// PVP and freedom battles: the fighter takes the pose of the ship it follows.
bool RidesOnShip(EBattleType battleType);

// The followed ship is no longer the fighter registered under its serial: it left the
// registry, and its pooled object may carry another serial. False while none is followed.
bool FollowedShipLeft(const IFighter* follow, uint32_t followSrl);

// Casts the skill at targets it picks, unless a skill is being cast or this one is missing
// or not cooled down; false then, and without a skill component.
bool UseCoolSkill(SkillComponent* skillComp, int32_t skillID);

}  // namespace game
