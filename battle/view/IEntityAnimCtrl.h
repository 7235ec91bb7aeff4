#pragma once

// How an entity's asset animates (animator, particles, sprites or a skeleton): chosen
// by the asset's resource type when the entity's object is loaded, owned by the
// entity's animation component, which keeps it cleared for its next life.

#include "battle/core/IUpdate.h"
#include "core/boot/IClear.h"

namespace game {

class EntityBase;

class IEntityAnimCtrl : public IClear, public IUpdate {
public:
    virtual void Init(EntityBase* entity) = 0;
};

}  // namespace game
