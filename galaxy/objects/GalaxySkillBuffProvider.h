#pragma once

// What the design tables learn of the galaxy's skill buffs (the camera's view buff):
// the own fleet's buff tables, by kind. The player state installs the provider when it
// wakes and removes it when it goes; the own fleet hands in its tables while it exists
// (SetOwnFleetBuffs), and without them every value is 0.

#include <cstdint>

#include "config/tables/GalaxySkillBuffProvider.h"
#include "core/util/Dictionary.h"
#include "galaxy/objects/SkillBuffData.h"

namespace game {

class GalaxySkillBuffProvider final : public IGalaxySkillBuffProvider {
public:
    using BuffTables = Dictionary<std::int32_t, SkillBuffData>;

    int32_t GetGalaxySkillBuffValue(int32_t buffType, int32_t conditionValue) override;
    // Not owned; null when the own fleet goes.
    void SetOwnFleetBuffs(const BuffTables* buffs);

    static GalaxySkillBuffProvider& Shared();

private:
    const BuffTables* m_Buffs = nullptr;
};

}  // namespace game
