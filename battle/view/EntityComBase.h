#pragma once

// The base of the components a view entity carries: taken from the class pool and
// initialised with its entity, told once when the entity's object is loaded, updated
// with every entity update and given back to the pool when the entity is cleared.

#include <cstdint>

#include "battle/core/IUpdate.h"
#include "core/boot/IClear.h"

namespace game {

class EntityBase;

class EntityComBase : public IUpdate, public IClear {
public:
    virtual void Init(EntityBase* entity);
    virtual void OnEntityLoaded();
    void Update(int32_t detalTime) override;
    void Clear() override;

    EntityBase* Entity() const { return m_Entity; }

protected:
    EntityBase* m_Entity = nullptr;
};

}  // namespace game
