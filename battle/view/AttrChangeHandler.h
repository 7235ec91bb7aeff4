#pragma once

// Turns one attribute's changes of an entity into damage and heal numbers. Pooled; the
// attribute component owns its handlers.

#include "battle/core/EFighterAttrChangeCause.h"
#include "core/boot/IClear.h"

namespace game {

class EntityBase;

class AttrChangeHandlerBase : public IClear {
public:
    void Clear() override;
    virtual void ChangeHandler(EFighterAttrChangeCause changeCause, float oldValue, float newValue);
    void Init(EntityBase* entity);

protected:
    EntityBase* m_Entity = nullptr;
};

// Hp changes caused by buffs: a gain on fly-word row 3, a loss on row 1, at the entity.
// Bullet hits show their numbers through the hit command instead.
class HpAttrChangeHandler final : public AttrChangeHandlerBase {
public:
    void ChangeHandler(EFighterAttrChangeCause changeCause, float oldValue, float newValue) override;
};

}  // namespace game
