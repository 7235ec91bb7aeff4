#pragma once

// The damage of one bullet on one target, in 32-bit float arithmetic in a fixed order
// (battle results are replayed, so each product and sum is rounded to float where it is
// formed): the skill's base percentage of the attack, skill and bullet modifiers, the
// crit and deepen scales, a per-type and per-defence scale from the global parameters,
// an extra damage in percent of the target's max hp, a distance scale, the target's
// buff modifiers and the fast-forward factor. Both parts are rounded down at the end.

#include <cstdint>

#include "battle/core/DamageInfo.h"
#include "battle/core/ESkillDamageType.h"

namespace game {

class BattleAttrDataBase;
class BulletAttrData;
class SkillAttrData;

enum class ESurvivability : int32_t { None = 0, Hp = 1, Shield = 2 };

// What the formula reads of the bullet: the skill row's base percentage, the bullet's
// two records and whether the battle is being fast-forwarded.
struct BulletDamageSource {
    int32_t damagePPTBase = 0;
    const SkillAttrData* skill = nullptr;
    const BulletAttrData* bullet = nullptr;
    bool isSkipping = false;
};

class BulletDamage {
public:
    explicit BulletDamage(const BulletDamageSource& source) : m_Source(source) {}

    // The global parameter of a shell, laser, explosive or acid type on hp or shield
    // (1/10000; an absent key reads 0); 10000 for any other pair.
    static float GetSkillDamageType2SurvivabilityTypeDamageScale(ESkillDamageType damageType,
                                                                 ESurvivability survivabilityType);
    // One crit roll of 0..10000, drawn first on every call; the scale is 1 without a crit.
    static float GetCritDamageScale(float skillCritChance, int32_t rowCritChance, const BattleAttrDataBase& attacker,
                                    const BattleAttrDataBase& damager);
    // 10000 is neutral (a - b = 10000 gives 1); both 0 logs the damage type and gives 0.
    static float GetDamageDeepenScale(const BattleAttrDataBase& attacker, const BattleAttrDataBase& damager,
                                      ESkillDamageType damageType);

    // damagerMaxShield takes no part; buffReducePct is "DamageReduce" minus "DamageDeepen".
    DamageInfo CalDamageValue(float disSqr, int32_t attackValue, int32_t damagerShield, int32_t damagerMaxShield,
                              int32_t damagerMaxHp, float buffReducePct, float critScale, float deepenScale) const;

private:
    float DistanceScale(float disSqr) const;

    BulletDamageSource m_Source;
};

}  // namespace game
