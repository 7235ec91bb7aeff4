#pragma once

#include "config/ConfigTable.h"
#include "config/tables/EBulletEventCondition.h"

namespace game::CSV {

#define CSVBulletAttrConfig_COLUMNS(C, K) \
    C(i, Id)                              \
    C(i, SkillLevel)                      \
    C(i, BulletType)                      \
    C(i, DamagePPT)                       \
    C(i, SkillId)                         \
    C(i, ExtraDamagePPT)                  \
    C(i, ExtraDamagePPTLimit)             \
    C(i, Attacked)                        \
    C(i, Hp)                              \
    C(i, AcrossCount)                     \
    C(i, RouteId)                         \
    C(i, DamageCheckId)                   \
    C(i, BulletLife)                      \
    C(i, LifeType)                        \
    C(sList, Event)                       \
    C(sList, Buff)                        \
    C(iList, Summons)                     \
    C(fList, DisDamageScale)              \
    C(i, EffectId)                        \
    C(i, HitEffectId)                     \
    C(i, HitEffectTime)                   \
    C(i, HitEffectPos)                    \
    C(i, BulletSoundID)                   \
    C(i, BulletSoundLoop)                 \
    C(i, BulletHitSoundId)

// The bullets of one skill at one level, with their events and buffs indexed by bullet and condition or fighter kind.
class CSVBulletAttrConfig : public ConfigTable<CSVBulletAttrConfig> {
    CSV_TABLE(CSVBulletAttrConfig)

public:
    // One "Event" entry: the condition and its parameters joined by "#".
    class BulletEventCfg {
    public:
        // A null, empty or blank text leaves the record as built: None, no parameters.
        void Init(const std::optional<std::string>& text);
        EBulletEventCondition Condition() const { return m_Condition; }
        const std::optional<std::vector<int32_t>>& EventParams() const { return m_EventParams; }

    private:
        EBulletEventCondition m_Condition = EBulletEventCondition::None;
        std::optional<std::vector<int32_t>> m_EventParams;
    };

    // One "Buff" entry: fighter kind, rate in percent and buff ids joined by "#".
    class BulletBuffAddRateInfo {
    public:
        BulletBuffAddRateInfo() = default;
        // From the "#"-split parts; at least the fighter kind and the rate.
        explicit BulletBuffAddRateInfo(const std::vector<std::string>& parts);
        BulletBuffAddRateInfo Clone() const { return *this; }

        int32_t FighterType = 0;
        int32_t Rate = 100;
        std::vector<int32_t> BuffIds;
    };

    using EventList = std::shared_ptr<std::vector<BulletEventCfg>>;
    using BuffList = std::shared_ptr<std::vector<BulletBuffAddRateInfo>>;

    using ConfigTable::Get;
    // The row of that skill level, or null.
    static Ptr Get(int32_t skillID, int32_t skillLevel);
    // The events of bullet row `bulletID` (its "Id") for the condition, in load order; false when none.
    static bool TryGetBulletEvents(int32_t bulletID, EBulletEventCondition condition, EventList& list);
    // The buff entries of bullet row `bulletID` for the fighter kind, in load order; false when none.
    static bool TryGetBulletBuff(int32_t bulletID, int32_t fighterType, BuffList& list);

private:
    static int32_t FormatKey(int32_t skillID, int32_t skillLevel);
    static int32_t FormatEventKey(int32_t bulletID, int32_t condition);
    static int32_t FormatBuffKey(int32_t bulletID, int32_t fighterType);
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);
    static void AddLevelConfig(const Ptr& row);
    static void AddBulletEventDic(const CSVBulletAttrConfig& row);
    static void AddBuffDic(const CSVBulletAttrConfig& row);

    static inline Dictionary<int32_t, Ptr> m_LevelConfig;
    static inline Dictionary<int32_t, EventList> m_BulletEventDic;
    static inline Dictionary<int32_t, BuffList> m_BulletBuffDic;
};

}  // namespace game::CSV
