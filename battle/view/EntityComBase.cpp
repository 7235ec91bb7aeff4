#include "battle/view/EntityComBase.h"

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityBase.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::EntityComBase;

void EntityComBase::Init(EntityBase* entity) {
    HOTFIX_HOOK(Method::Init, void, this, entity);
    m_Entity = entity;
}

void EntityComBase::OnEntityLoaded() { HOTFIX_HOOK(Method::OnEntityLoaded, void, this); }

void EntityComBase::Update(int32_t detalTime) { HOTFIX_HOOK(Method::Update, void, this, detalTime); }

void EntityComBase::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Entity = nullptr;
}

}  // namespace game
