#pragma once

// How an entity's asset animates (animator, particles, sprites or a skeleton): chosen
// by the asset's resource type when the entity's object is loaded, owned by the
// entity's animation component, which keeps it cleared for its next life.

#include "battle/core/IUpdate.h"
#include "battle/view/EntityWorkFlag.h"
#include "core/boot/IClear.h"

namespace game {

class EntityBase;

class IEntityAnimCtrl : public IClear, public IUpdate {
public:
    virtual void Init(EntityBase* entity) = 0;
    // Whether Update has anything to do: a hit flash runs. Kept by each controller where
    // its flash starts and ends; the animation component passes a controller that does not
    // run over while no method patch is installed.
    bool IsRunning() const { return m_Running.IsUp(); }
    // Update's body with the hooked steps it calls run in place instead: for the animation
    // component, while no method patch is installed (a flash's step then enters no hook).
    virtual void UpdateInPlace(int32_t deltaTime) = 0;
    // The flag itself, which the animation component names as its work flag.
    EntityWorkFlag& RunningFlag() { return m_Running; }

protected:
    EntityWorkFlag m_Running;
};

}  // namespace game
