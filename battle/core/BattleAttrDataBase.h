#pragma once

// A fighter's combat attributes, read by damage and healing. Values are in units of
// 1/10000 (10000 is 100 percent); the per-kind arrays hold damage kind k at index k - 1.
// Subclasses of the fighter kinds fill the fields from the fighter's attribute totals.

#include <array>
#include <cstdint>

#include "battle/core/ESkillDamageType.h"
#include "core/boot/IClear.h"

namespace game {

class BattleAttrDataBase : public IClear {
public:
    using DeepenArray = std::array<int32_t, DAMGETYPE_COUNT>;

    // Crit chance, anti-crit chance and anti-crit damage 0, crit damage and healing 100 percent;
    // the per-kind arrays are left as they are.
    void InitDefault();

    int32_t GetAntiCritChance() const { return m_AntiCritChance; }
    int32_t GetCritChance() const { return m_CritChance; }
    int32_t GetAntiCritDamage() const { return m_AntiCritDamage; }
    int32_t GetCritDamage() const { return m_CritDamage; }
    int32_t GetHealDeepen() const { return m_HealDeepen; }

    // damageType must be ShiDan to SuanShi; any other value raises std::out_of_range.
    int32_t GetAntiDamageDeepen(ESkillDamageType damageType) const;
    int32_t GetDamageDeepen(ESkillDamageType damageType) const;

    // A plain record from the class pool with every value copied; return it with DespawnClass.
    BattleAttrDataBase* Clone() const;

    // Every value and array element back to 0.
    void Clear() override;

    int32_t m_AntiCritChance = 0;
    int32_t m_CritChance = 0;
    int32_t m_AntiCritDamage = 0;
    int32_t m_CritDamage = 0;
    int32_t m_HealDeepen = 0;
    DeepenArray m_AntiDamageDeepen{};
    DeepenArray m_DamageDeepen{};
};

}  // namespace game
