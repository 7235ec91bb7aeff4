/*
 * Picks one target from a list of fighters, writes it to an out parameter and returns whether
 * there was one. The random rule draws from the list as given, without a range test. Both nearest
 * rules share one scan, FindMinScore, which drops fighters out of range, and differ only in the
 * score they hand it, where the lowest wins. Nothing is kept between calls.
 */
#include "battle/weapons/SkillUtil.h"

#include <cstdint>
#include <limits>

#include "battle/core/IFighter.h"
#include "battle/core/RandomUtils.h"
#include "battle/weapons/IHasShield.h"
#include "battle/weapons/SkillRuntime.h"
#include "battle/weapons/WeaponsMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::SkillUtil;

// AttackRange squared in 64 bits (the unlimited range 2147483647 included), as a float.
float AttackRangeSquared(const SkillRuntime& skill) {
    // Widened before the product: a range of 50000 squares to 2500000000, past the 32-bit limit.
    const auto range = static_cast<int64_t>(skill.AttackRange());
    return static_cast<float>(range * range);
}

// The candidate with the smallest score among those in the skill's range; score(fighter,
// kindIndex, distanceSquared) gives it.
template <class Score>
bool FindMinScore(engine::Vector2 pos, const SkillRuntime& skill, const std::vector<IFighter*>& list, IFighter*& target,
                  Score score) {
    target = nullptr;
    const std::vector<EFighterType>& kinds = skill.SkillAttrData().TargetTypes->List();
    const float range = AttackRangeSquared(skill);
    float best = std::numeric_limits<float>::max();
    for (IFighter* fighter : list) {
        const float distance = (fighter->Pos() - pos).sqrMagnitude();
        // Both sides are squared, so no root is needed; a fighter exactly at the range stays in.
        if (distance > range) continue;
        // A type that is not in the skill's list keeps index 0 and scores like the first kind.
        int32_t kindIndex = 0;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i] == fighter->FighterType()) {
                kindIndex = static_cast<int32_t>(i);
                break;
            }
        }
        const float value = score(*fighter, kindIndex, distance);
        if (target == nullptr || value < best) {
            best = value;
            target = fighter;
        }
    }
    return target != nullptr;
}

}  // namespace

bool SkillUtil::FindRandomTarget(const SkillRuntime& skill, const std::vector<IFighter*>& list, IFighter*& target) {
    target = nullptr;
    HOTFIX_HOOK(Method::FindRandomTarget, bool, const_cast<SkillRuntime*>(&skill));
    // An empty list would otherwise give an upper bound of -1 and an index into nothing.
    if (list.empty()) return false;
    target = list[RandomUtils::RandomRange(0, static_cast<int32_t>(list.size()) - 1)];
    return true;
}

bool SkillUtil::FindMinDisTarget(engine::Vector2 pos, const SkillRuntime& skill, const std::vector<IFighter*>& list,
                                 IFighter*& target) {
    target = nullptr;
    HOTFIX_HOOK(Method::FindMinDisTarget, bool, pos, const_cast<SkillRuntime*>(&skill));
    return FindMinScore(pos, skill, list, target, [](const IFighter&, int32_t kindIndex, float distance) {
        // Kind order holds while distances stay under 1000, whose square is one kind step: the
        // first kind at 900 scores 810000 and beats the second at 100 with 1010000.
        return distance + static_cast<float>(kindIndex * 1000000);
    });
}

bool SkillUtil::FindMinDisHasShieldTarget(engine::Vector2 pos, const SkillRuntime& skill,
                                          const std::vector<IFighter*>& list, IFighter*& target) {
    target = nullptr;
    HOTFIX_HOOK(Method::FindMinDisHasShieldTarget, bool, pos, const_cast<SkillRuntime*>(&skill));
    return FindMinScore(pos, skill, list, target, [](const IFighter& fighter, int32_t kindIndex, float distance) {
        const auto* shielded = dynamic_cast<const IHasShield*>(&fighter);
        // A shield costs less than one kind step: a shielded first kind at 100 scores 1010000,
        // behind an unshielded one at 900 (810000) but ahead of any second kind (10000000 or
        // more). Fighters without IHasShield pay nothing.
        const int32_t shieldPenalty = shielded && shielded->Shield() > 0 ? 1000000 : 0;
        return distance + static_cast<float>(shieldPenalty + kindIndex * 10000000);
    });
}

}  // namespace game
