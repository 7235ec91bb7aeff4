#pragma once

// A skill's own copy of its bullet row (CSVBulletAttrConfig): damage ratios, life, hit
// points, checker and trajectory (owned records of their own), summons, the distance
// damage table, the bullet events and the buffs a hit applies. Each skill holds one,
// which its cards may change; every bullet takes a deep copy when it is fired, so later
// changes never reach bullets in flight. A plain pooled record: public values read and
// written by name; its lists and records are pooled and go back with it.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/core/EFighterType.h"
#include "battle/core/ESummonsType.h"
#include "battle/weapons/BulletDamageCheckerData.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/EBulletType.h"
#include "battle/weapons/PooledList.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "core/boot/IClear.h"
#include "core/util/Dictionary.h"

namespace game {

class BulletAttrData : public IClear {
public:
    using BuffInfo = CSV::CSVBulletAttrConfig::BulletBuffAddRateInfo;
    // Events are never changed, so copies share them with the table (or the card text).
    using EventCfg = std::shared_ptr<const CSV::CSVBulletAttrConfig::BulletEventCfg>;

    // Damage ratio in 1/10000.
    float DamagePPT = 10000;
    // Extra damage in 1/10000 of the target's max hp, and its cap.
    int32_t ExtraDamagePPT = 0;
    int32_t ExtraDamagePPTLimit = 0;
    int32_t EffectID = 0;
    int32_t HitEffectID = 0;
    int32_t SoundID = 0;
    // Targets a piercing bullet passes.
    int32_t AcrossCount = 0;
    // Ms.
    int32_t BulletLife = 0;
    bool IsCanAttacked = false;
    int32_t RouteID = 0;
    int32_t DamageCheckID = 0;
    EBulletType BulletType = EBulletType::None;
    int32_t SkillID = 0;
    int32_t SkillLevel = 0;
    int32_t Hp = 0;
    // Pairs (distance squared, damage factor) in table order.
    PooledList<float> DisDamageScale;
    Pooled<BulletDamageCheckerData> DamageCheckerData;
    Pooled<BulletMovementData> MovementData;
    // The skill's base damage ratio (the skill row's iDamagePPTBase).
    float InitialDamagePPT = 10000;
    bool IsWithCasterLife = false;
    int32_t BulletAttrConfigID = 0;
    ESummonsType SummonsType = ESummonsType::None;
    int32_t SummonsID = 0;

    // From the bullet row and the skill row of that skill level, then the checker and
    // trajectory rows. Without the bullet or the skill row: logged, false (the skill is
    // not made).
    bool Init(int32_t skillID, int32_t skillLevel);
    // Every value of `data`, records and lists as fresh pooled copies; on a fresh or
    // cleared record only.
    void CopyFrom(const BulletAttrData& data);
    // The buffs a hit applies to that kind of target; false when there are none.
    bool TryGetBulletBuffs(EFighterType fighterType, const ListRecycle<BuffInfo>*& list) const;
    const std::vector<EventCfg>& EventList() const { return m_EventList; }

    // Card setters. An odd count of entries raises ArgumentException and leaves the table.
    void SetDisDamageScale(std::string_view text);
    // The events of the text replace every event.
    void AddEventsByCard(std::string_view text);
    // Each entry "kind#rate#buff..." of a kind other than 0 replaces that kind's buffs;
    // entries of fewer than two parts are skipped, other kinds keep theirs.
    void AddBuffsByCard(std::string_view text);

    void Clear() override;

private:
    void InitDisDamageScale(const std::optional<std::vector<float>>& cells);
    void InitEvents();
    void InitBuffs();
    ListRecycle<BuffInfo>& BuffListOf(EFighterType fighterType);

    Dictionary<EFighterType, PooledList<BuffInfo>> m_BuffDic;
    std::vector<EventCfg> m_EventList;
};

}  // namespace game
