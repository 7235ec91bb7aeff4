#pragma once

// The three target rules of skills: a random candidate, the nearest candidate in range
// with the skill's earlier target kinds first, and the same preferring fighters without
// shield within a kind. Candidates are walked front to back; a tie keeps the earlier.

#include <vector>

#include "platform/engine/math/Vector2.h"

namespace game {

class IFighter;
class SkillRuntime;

class SkillUtil {
public:
    SkillUtil() = delete;

    // One draw for two or more candidates; false for none.
    static bool FindRandomTarget(const SkillRuntime& skill, const std::vector<IFighter*>& list, IFighter*& target);
    static bool FindMinDisTarget(engine::Vector2 pos, const SkillRuntime& skill, const std::vector<IFighter*>& list,
                                 IFighter*& target);
    static bool FindMinDisHasShieldTarget(engine::Vector2 pos, const SkillRuntime& skill,
                                          const std::vector<IFighter*>& list, IFighter*& target);
};

}  // namespace game
