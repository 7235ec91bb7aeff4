#pragma once

// A skill's own copy of its attribute row (CSVSkillAttrConfig): how it is cast, whom it
// targets, its cool-down and magazine, and the pattern of the bullets of one cast. Each
// skill of each fighter holds one, so the cards of a battle can change that one skill
// without touching the table; every bullet copies it when it is fired. A plain pooled
// record: the values are public and read and written by name; its lists are pooled and
// go back with it (null after Clear).

#include <cstdint>
#include <limits>
#include <string_view>

#include "battle/core/EFighterType.h"
#include "battle/core/ERelationType.h"
#include "battle/core/ESkillDamageType.h"
#include "battle/weapons/ESkillFindType.h"
#include "battle/weapons/PooledList.h"
#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class SkillAttrData : public IClear {
public:
    // Extra damage ratio in 1/10000, added to 1 in the damage formula; only cards set it.
    float DamagePPT = 0;
    // Extra critical chance in 1/10000; only cards set it.
    float CritChance = 0;
    int32_t AttackNumber = 0;
    ESkillDamageType DamageType = ESkillDamageType::None;
    // Cool-down after a cast, ms.
    int32_t AttackSpeed = std::numeric_limits<int32_t>::max();
    int32_t BulletNum = 0;
    // Casts per magazine.
    int32_t AmmoCount = 0;
    // Reload of an empty magazine, ms.
    int32_t ReloadTime = 0;
    int32_t SkillID = 0;
    int32_t SkillLevel = 0;
    // Casting range, map units.
    int32_t AttackRange = std::numeric_limits<int32_t>::max();
    ESkillFindType FindTargetType = ESkillFindType::Random;
    ERelationType RelationType = ERelationType::None;
    // In preference order.
    PooledList<EFighterType> TargetTypes;
    PooledList<EFighterType> DamageTargetTypes;
    // Entry i: bullet i's offset from the barrel in the caster's frame.
    PooledList<engine::Vector2> BulletOffsets;
    // Smallest spread, largest spread, growth per cast; degrees.
    PooledList<float> SpreadAngles;
    // Entry i: bullet i's angle against the cannon direction, degrees.
    PooledList<float> BulletAngles;
    // Entry i: bullet i's delay after the cast, ms.
    PooledList<int32_t> BulletDelays;
    // Empty, or the low and high end of a random delay step that replaces BulletDelays.
    PooledList<int32_t> RandomDelay;
    bool IsLimitMove = false;
    // How long a cast lasts, ms.
    int32_t LimitTime = 0;
    bool IsInitialReload = false;
    bool IsRandomBullet = false;
    // Lowest and highest count, nearest and farthest start from the barrel, shortest and
    // longest delay (ms).
    PooledList<float> RandomBulletInfo;

    // From the row of that skill level. Without the row: logged, the record unchanged,
    // false (the skill is not made).
    bool Init(int32_t skillID, int32_t skillLevel);
    // Every value of `data`, each list a fresh pooled copy.
    void CopyFrom(const SkillAttrData& data);
    // Logs a bullet count above the offsets, angles or (without random delays) delays.
    void CheckBulletNumError() const;

    // Card setters: the entries of the text replace the list.
    void SetBulletOffsets(std::string_view text);
    void SetBulletAngles(std::string_view text);
    void SetBulletDelays(std::string_view text);
    // Each entry is parsed as an integer; a count other than 3 is logged and kept.
    void SetSpreadAngles(std::string_view text);

    // Only the damage, critical and attack-number values, the find rule, the cool-down
    // and the lists are reset.
    void Clear() override;
};

}  // namespace game
