#pragma once

// Idle and death animations by the asset's kind: a skeleton plays them on track 0, an
// animator as a state; other kinds play nothing.

#include <cstdint>
#include <string>

namespace game {

class EntityBase;

// Looped; only when the object is already there.
void PlayIdleAnim(EntityBase* entity, const std::string& animName);

// True for a skeletal asset (resource type 4).
bool IsSkeletal(const EntityBase& entity);
bool IsAnimator(const EntityBase& entity);

}  // namespace game
