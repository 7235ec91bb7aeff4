#pragma once

// What the galaxy world tells the design tables about its skill buffs. The
// config library does not link the galaxy code: the galaxy code installs its
// provider here, and without one every buff value is 0.

#include <cstdint>

namespace game {

class IGalaxySkillBuffProvider {
public:
    virtual ~IGalaxySkillBuffProvider() = default;
    // The main fleet's extra skill-buff value of that type (an ESkillBuffType
    // value) for the condition value; 0 outside a galaxy room.
    virtual int32_t GetGalaxySkillBuffValue(int32_t buffType, int32_t conditionValue) = 0;
};

// Installs the provider (null removes it); it must stay alive until removed.
void SetGalaxySkillBuffProvider(IGalaxySkillBuffProvider* provider);
// The installed provider's answer, or 0 without one.
int32_t GetGalaxySkillBuffValue(int32_t buffType, int32_t conditionValue);

}  // namespace game
