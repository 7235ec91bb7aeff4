#pragma once

// Gives an entity an hp and shield bar that follows it: asks the view's bar centre for a
// bar once the entity's object is loaded and moves it with every PositionChanged. The
// bar belongs to the centre; the component gives it back in its Clear.

#include "battle/view/EntityComBase.h"
#include "battle/view/EntityBase.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class EntityBarLogic;

class EntityBarCom final : public EntityComBase {
public:
    EntityBarCom();

    void OnEntityLoaded() override;
    engine::Vector2 GetOffset() const;
    void OnEntityPosChangedHandler(engine::Vector2 newPos);
    void Clear() override;

    EntityBarLogic* Bar() const { return m_EntityBarLogic; }

private:
    EntityBarLogic* m_EntityBarLogic = nullptr;
    EntityBase::PositionHandler m_OnEntityPosChangedHandler;
};

}  // namespace game
