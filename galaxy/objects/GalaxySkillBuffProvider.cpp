/*
 * Answers skill-buff lookups from a table it borrows through one shared instance; a missing table
 * or a missing kind gives 0.
 */
#include "galaxy/objects/GalaxySkillBuffProvider.h"

#include "galaxy/objects/GalaxyObjectsMethodNumbers2.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxySkillBuffProvider;

int32_t GalaxySkillBuffProvider::GetGalaxySkillBuffValue(int32_t buffType, int32_t conditionValue) {
    HOTFIX_HOOK(Method::GetGalaxySkillBuffValue, int32_t, this, buffType, conditionValue);
    if (m_Buffs == nullptr) return 0;
    const SkillBuffData* buffs = m_Buffs->Find(buffType);
    return buffs != nullptr ? buffs->GetBuffValue(conditionValue) : 0;
}

void GalaxySkillBuffProvider::SetOwnFleetBuffs(const BuffTables* buffs) {
    HOTFIX_HOOK(Method::SetOwnFleetBuffs, void, this, hotfix::Opaque(buffs));
    // Only the pointer is kept, so the owner must pass null before its tables are destroyed, or
    // the next lookup reads freed memory.
    m_Buffs = buffs;
}

GalaxySkillBuffProvider& GalaxySkillBuffProvider::Shared() {
    static GalaxySkillBuffProvider provider;
    return provider;
}

}  // namespace game
