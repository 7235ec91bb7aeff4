/*
 * Ties a bar's life to the loading, moves and clearing of one entity. Loading requests a bar with
 * an offset fixed at that moment, position events are then forwarded to it, and Clear returns it
 * by the entity's serial. Without a battle view no bar is made and position events have no effect
 * here.
 */
#include "battle/view/EntityBarCom.h"

#include "battle/view/AirShipEntity.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityBarCtrlCenter.h"
#include "battle/view/IBattleViewCentres.h"
#include "battle/view/MonsterEntity.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::EntityBarCom;

EntityBarCtrlCenter* Bars() {
    IBattleViewCentres* view = IBattleViewCentres::Current();
    return view != nullptr ? view->GetEntityBarCtrlCenter() : nullptr;
}

}  // namespace

// Built once and kept, because RemovePositionChanged finds a handler by equality with the one
// added.
EntityBarCom::EntityBarCom()
    : m_OnEntityPosChangedHandler(ENGINE_DELEGATE(this, &EntityBarCom::OnEntityPosChangedHandler)) {}

void EntityBarCom::OnEntityLoaded() {
    HOTFIX_HOOK(Method::OnEntityLoaded, void, this);
    EntityComBase::OnEntityLoaded();
    if (EntityBarCtrlCenter* bars = Bars()) {
        m_EntityBarLogic = bars->CreatInfoBar(m_Entity->Srl(), m_Entity->EntityType(), GetOffset());
    }
    m_Entity->AddPositionChanged(m_OnEntityPosChangedHandler);
}

// Other kinds, and ships or monsters without a config, get a zero offset.
engine::Vector2 EntityBarCom::GetOffset() const {
    HOTFIX_HOOK(Method::GetOffset, engine::Vector2, const_cast<EntityBarCom*>(this));
    if (const auto* ship = dynamic_cast<const AirShipEntity*>(m_Entity); ship != nullptr && ship->AirShipConfig()) {
        return {0.0f, ship->AirShipConfig()->fHpBarAxisY};
    }
    if (const auto* monster = dynamic_cast<const MonsterEntity*>(m_Entity);
        monster != nullptr && monster->MonsterConfig_N()) {
        return {0.0f, monster->MonsterConfig_N()->fHpBarAxisY};
    }
    return {0.0f, 0.0f};
}

void EntityBarCom::OnEntityPosChangedHandler(engine::Vector2 newPos) {
    HOTFIX_HOOK(Method::OnEntityPosChangedHandler, void, this, newPos);
    if (m_EntityBarLogic != nullptr) {
        m_EntityBarLogic->SyncEntityPos(newPos);
    }
}

void EntityBarCom::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    if (m_Entity != nullptr) {
        if (m_EntityBarLogic != nullptr) {
            if (EntityBarCtrlCenter* bars = Bars()) {
                // The serial is still valid here: EntityBase::Clear resets it only after clearing
                // its components.
                bars->DisposeInfoBar(m_Entity->Srl());
            }
        }
        m_Entity->RemovePositionChanged(m_OnEntityPosChangedHandler);
    }
    // The component is reused in a later life, so a pointer left here would reach a bar already
    // given back.
    m_EntityBarLogic = nullptr;
    EntityComBase::Clear();
}

}  // namespace game
