#pragma once

#include "config/ConfigTable.h"
#include "platform/engine/math/Vector2.h"

namespace game::CSV {

#define CSVSkillAttrConfig_COLUMNS(C, K) \
    C(i, SkillAttrID)                    \
    C(i, Des)                            \
    C(i, SkillId)                        \
    C(i, SkillLevel)                     \
    C(i, DamageType)                     \
    C(i, AttackNumber)                   \
    C(i, FindTarget)                     \
    C(i, AttackRange)                    \
    C(i, TargetRelation)                 \
    C(iList, TargetType)                 \
    C(iList, DamageTargetType)           \
    C(i, IsLimitMove)                    \
    C(i, AmmoCount)                      \
    C(fList, SpreadAngle)                \
    C(i, IsInitialReload)                \
    C(i, ReloadTime)                     \
    C(i, AttackSpeed)                    \
    C(i, LimitTime)                      \
    C(i, BulletNum)                      \
    C(sList, BulletOffset)               \
    C(fList, BulletAngle)                \
    C(iList, BulletDelay)                \
    C(iList, RandomDelay)                \
    C(fList, RangeBullet)                \
    C(i, ShockId)                        \
    C(i, SkillValue)

// The attributes of one skill at one level, also found by (skill id, skill level).
class CSVSkillAttrConfig : public ConfigTable<CSVSkillAttrConfig> {
    CSV_TABLE(CSVSkillAttrConfig)

public:
    using Points = std::shared_ptr<std::vector<engine::Vector2>>;

    using ConfigTable::Get;
    // The row of that skill level, or null.
    static Ptr Get(int32_t skillID, int32_t skillLevel);
    // The parsed "BulletOffset" points of that skill level (empty for an empty cell); null when the pair is absent.
    static Points GetBulletOffests(int32_t skillID, int32_t skillLevel);

private:
    static int32_t FormatKey(int32_t skillID, int32_t skillLevel);
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);
    static void Add2LevelDic(const Ptr& row);
    static void Add2BulletOffsetDic(const CSVSkillAttrConfig& row);

    static inline Dictionary<int32_t, Ptr> m_LevelDic;
    static inline Dictionary<int32_t, Points> m_BulletOffsetDic;
};

}  // namespace game::CSV
