/*
 * Ties a component to its entity and keeps its current work flag counted in that entity's tally.
 */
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
    // A component that never named a flag keeps pointing at kAlwaysWorks; one that did ends on
    // kNoWork.
    if (m_CountedFlag != nullptr) {
        SetWorkFlag(nullptr);
    }
    m_Entity = nullptr;
}

void EntityComBase::SetWorkFlag(EntityWorkFlag* flag) {
    // The old flag is unlinked first, so no more than one flag per component is counted.
    if (m_CountedFlag != nullptr) {
        m_CountedFlag->LinkTo(nullptr);
    }
    m_CountedFlag = flag;
    if (flag != nullptr) {
        flag->LinkTo(m_Entity != nullptr ? &m_Entity->m_WorkTally : nullptr);
    }
    m_WorkFlag = flag != nullptr ? &flag->Flag() : &kNoWork;
}

}  // namespace game
