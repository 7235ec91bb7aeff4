/*
 * Holds one provider pointer and forwards buff queries to it.
 */
#include "config/tables/GalaxySkillBuffProvider.h"

namespace game {
namespace {

IGalaxySkillBuffProvider* g_provider = nullptr;

}  // namespace

// Replacing the provider does not delete the old one.
void SetGalaxySkillBuffProvider(IGalaxySkillBuffProvider* provider) { g_provider = provider; }

int32_t GetGalaxySkillBuffValue(int32_t buffType, int32_t conditionValue) {
    return g_provider ? g_provider->GetGalaxySkillBuffValue(buffType, conditionValue) : 0;
}

}  // namespace game
