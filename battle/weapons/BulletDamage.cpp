/*
 * Computes what one bullet does to one target, split into a shield part and an hp part. The static
 * helpers supply separate factors: the type scale from the global parameters, the crit scale and
 * the deepen scale. CalDamageValue receives the last two ready made, looks up the type and
 * distance scales itself and multiplies everything in a fixed order. It changes no state of its
 * own, so equal inputs and equal global parameters give equal damage; the crit roll is the one
 * random step.
 */
#include "battle/weapons/BulletDamage.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "battle/core/BattleAttrDataBase.h"
#include "battle/core/RandomUtils.h"
#include "battle/weapons/BulletAttrData.h"
#include "battle/weapons/SkillAttrData.h"
#include "battle/weapons/WeaponsMethodNumbers.h"
#include "config/CSVGlobalParam.h"
#include "core/log/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::BulletDamage;

// Ties a damage type to the name used in logs and to the two global parameter keys for its scale
// on hp and on shield.
struct TypeScaleKeys {
    ESkillDamageType type;
    const char* name;
    const char* toHp;
    const char* toShield;
};

// A damage type without a row here gets the neutral 10000 as its type scale, and its deepen values
// are read as 0.
constexpr std::array<TypeScaleKeys, 4> kTypeScaleKeys{{
    {ESkillDamageType::ShiDan, "ShiDan", "CannontoHp", "CannontoShield"},
    {ESkillDamageType::JiGuang, "JiGuang", "LasertoHp", "LasertoShield"},
    {ESkillDamageType::BaoZha, "BaoZha", "ExplosivetoHp", "ExplosivetoShield"},
    {ESkillDamageType::SuanShi, "SuanShi", "AcidtoHp", "AcidtoShield"},
}};

// Returns a pointer into the static table, so it stays valid; nullptr for None and for values
// outside the table.
const TypeScaleKeys* KeysOf(ESkillDamageType type) {
    auto found = std::find_if(kTypeScaleKeys.begin(), kTypeScaleKeys.end(),
                              [type](const TypeScaleKeys& keys) { return keys.type == type; });
    return found == kTypeScaleKeys.end() ? nullptr : &*found;
}

// The enumerator's name; a value without one prints its number.
std::string DamageTypeName(ESkillDamageType type) {
    if (type == ESkillDamageType::None) {
        return "None";
    }
    const TypeScaleKeys* keys = KeysOf(type);
    return keys ? std::string(keys->name) : std::to_string(static_cast<int32_t>(type));
}

// Integers beyond 16777216 are rounded to the nearest float here, which is part of the replayed
// result.
float F(int32_t value) { return static_cast<float>(value); }

// The whole part of a damage share, 0 for a negative share or NaN and at most the int32
// maximum (a share past it would otherwise convert to the minimum and heal).
int32_t FloorPart(float value) {
    // Written as a negated comparison because any comparison with NaN is false, so NaN leaves here
    // too.
    if (!(value > 0.0f)) return 0;
    // The limit is applied in double because float cannot hold 2147483647 and would round it up to
    // 2147483648.
    return engine::Mathf::ToInt32Truncate(std::min(std::floor(static_cast<double>(value)), 2147483647.0));
}

}  // namespace

float BulletDamage::GetSkillDamageType2SurvivabilityTypeDamageScale(ESkillDamageType damageType,
                                                                    ESurvivability survivabilityType) {
    HOTFIX_HOOK(Method::GetSkillDamageType2SurvivabilityTypeDamageScale, float, damageType, survivabilityType);
    const TypeScaleKeys* keys = KeysOf(damageType);
    if (!keys || survivabilityType == ESurvivability::None) {
        return 10000;
    }
    // Any value besides None and Hp ends up at the shield key.
    return CSV::CSVGlobalParam::GetNumberByKey(survivabilityType == ESurvivability::Hp ? keys->toHp : keys->toShield);
}

float BulletDamage::GetCritDamageScale(float skillCritChance, int32_t rowCritChance, const BattleAttrDataBase& attacker,
                                       const BattleAttrDataBase& damager) {
    HOTFIX_HOOK(Method::GetCritDamageScale, float, skillCritChance, rowCritChance,
                const_cast<BattleAttrDataBase*>(&attacker), const_cast<BattleAttrDataBase*>(&damager));
    // Drawn before the chance is known, so the random sequence advances by one even when a crit is
    // impossible.
    const int32_t roll = RandomUtils::RandomRange(0, 10000);
    // The comparison below is strict, so a chance of 0 or less cannot crit even on a roll of 0.
    const float chance = skillCritChance + F(rowCritChance + attacker.GetCritChance()) - F(damager.GetAntiCritChance());
    if (!(chance > F(roll))) {
        return 1;
    }
    // Equal crit and anti-crit damage gives 12500, a scale of 1.25. An anti value 2500 higher
    // brings it down to 1, and a much higher one stops at 0.
    return std::max(F(attacker.GetCritDamage() - damager.GetAntiCritDamage() + 12500) * 0.0001f, 0.0f);
}

float BulletDamage::GetDamageDeepenScale(const BattleAttrDataBase& attacker, const BattleAttrDataBase& damager,
                                         ESkillDamageType damageType) {
    HOTFIX_HOOK(Method::GetDamageDeepenScale, float, const_cast<BattleAttrDataBase*>(&attacker),
                const_cast<BattleAttrDataBase*>(&damager), damageType);
    // A type outside the four kinds has no deepen entry: both read 0.
    const bool known = KeysOf(damageType) != nullptr;
    const int32_t a = known ? attacker.GetDamageDeepen(damageType) : 0;
    const int32_t b = known ? damager.GetAntiDamageDeepen(damageType) : 0;
    if (a == 0 && b == 0) {
        Log::d("---damageType = " + DamageTypeName(damageType));
    }
    // With a = 12000 and b = 1000 this is 1000 * 0.0001 + 1 = 1.1. The floor at 0 keeps a large
    // anti value from turning damage negative.
    return std::max(F(a - b - 10000) * 0.0001f + 1.0f, 0.0f);
}

// The first pair whose squared distance is at most disSqr wins, so rows must run from far to near.
// With (900, 0.5), (100, 0.8), a disSqr of 400 skips the first pair and gives 0.8; 50 matches none
// and gives 1. In ascending order the nearest threshold would win for everything beyond it.
float BulletDamage::DistanceScale(float disSqr) const {
    const ListRecycle<float>* pairs = m_Source.bullet->DisDamageScale.get();
    if (!pairs) {
        return 1;
    }
    const std::vector<float>& list = pairs->List();
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        if (list[i] <= disSqr) {
            return list[i + 1];
        }
    }
    return 1;
}

// Example with neutral crit, deepen and distance: base 10000, attack 1000 and both modifiers 0
// give d = 1000. A shield scale of 12000 makes that 1200, and a buffReducePct of 25 leaves about
// 900.
DamageInfo BulletDamage::CalDamageValue(float disSqr, int32_t attackValue, int32_t damagerShield,
                                        int32_t damagerMaxShield, int32_t damagerMaxHp, float buffReducePct,
                                        float critScale, float deepenScale) const {
    HOTFIX_HOOK(Method::CalDamageValue, DamageInfo, const_cast<BulletDamage*>(this), disSqr, attackValue, damagerShield,
                damagerMaxShield, damagerMaxHp, buffReducePct, critScale, deepenScale);
    const SkillAttrData& skill = *m_Source.skill;
    const BulletAttrData& bullet = *m_Source.bullet;
    const float k = m_Source.isSkipping ? CSV::CSVGlobalParam::GetNumberByKey("SkipFreeBattleDamageParam") : 1.0f;
    const float dis = DistanceScale(disSqr);

    const ESkillDamageType type = skill.DamageType;
    float sShield = 0;
    float sHp = 0;
    // SuanShi reads both scales whatever the shield; other types read the shield scale while a
    // shield stands and the hp scale once it is gone. The scale not read stays 0.
    if (type == ESkillDamageType::SuanShi || damagerShield > 0) {
        sShield = GetSkillDamageType2SurvivabilityTypeDamageScale(type, ESurvivability::Shield) * 0.0001f;
    }
    if (type == ESkillDamageType::SuanShi || damagerShield <= 0) {
        sHp = GetSkillDamageType2SurvivabilityTypeDamageScale(type, ESurvivability::Hp) * 0.0001f;
    }

    // DamagePPT is an offset here: 2000 gives 1.2, and -10000 or less gives 0.
    const float skillFactor = std::max(skill.DamagePPT * 0.0001f + 1.0f, 0.0f);
    const float bulletFactor = std::max(bullet.DamagePPT * 0.0001f + 1.0f, 0.0f);
    const float d =
        (((((F(m_Source.damagePPTBase) * 0.0001f) * F(attackValue)) * skillFactor) * bulletFactor) * critScale) *
        deepenScale;
    float e = (F(bullet.ExtraDamagePPT) * 0.0001f) * F(damagerMaxHp);
    // A limit of 0 means no cap. Otherwise the cap is a share of d: with d = 1000 and a limit of
    // 5000, an extra of 1000 is cut to 500.
    if (bullet.ExtraDamagePPTLimit != 0) {
        e = std::min(e, (d * F(bullet.ExtraDamagePPTLimit)) * 0.0001f);
    }
    const float r = buffReducePct * -0.01f + 1.0f;
    // The extra damage is added to both parts, outside the type scale. A buffReducePct above 100
    // makes r negative, which FloorPart turns into 0. Regrouping these products would change the
    // float rounding.
    return DamageInfo{FloorPart(dis * (r * (k * (sShield * d + e)))), FloorPart(dis * (r * (k * (sHp * d + e))))};
}

}  // namespace game
