#pragma once

// The numbers of one plane: hit points, shield, attack, the filling time it waits in its
// hangar, the lasting time of a sortie and the skill levels that its passive entries grant.
// They come from the plane's mecha row, its level row and the entries of the mecha row
// whose required quality the plane reaches (the active entries). Made with its plane and
// owned by the plane's PlaneData; the battle data check takes the ComparePlaneAttrData
// form from the class pool.
//
// It is the IComparePlaneAttrData of the check as well, so the check and the battle read
// the same numbers through one class.

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/core/ESkillDamageType.h"
#include "battle/core/IBattleCheckUnits.h"
#include "battle/core/MechaInfo.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVMechaEntryConfig.h"
#include "config/tables/CSVMechaLevelConfig.h"
#include "core/util/Dictionary.h"

namespace game {

class MechaAttrData : public IComparePlaneAttrData {
public:
    // Whether the mecha row and its level row exist; a missing one is logged with the table
    // and the id.
    static bool HasDesignRows(const MechaInfo& mechaInfo);

    // The serial is not used.
    void Init(uint32_t airShipSrl, const MechaInfo& mechaInfo);

    int32_t Hp() const { return m_Hp; }
    // Stores at most MaxHp; no lower bound.
    void SetHp(int32_t value);
    int32_t Shield() const { return m_Shield; }
    // Stores at most MaxShield; no lower bound.
    void SetShield(int32_t value);

    int32_t CalMaxShield(float shieldPlusPPT) const;
    int32_t CalMaxHp(float hpPlusPPT) const;
    int32_t CalAttack(float attackPlusPPT) const;
    int32_t CalFillingTime() const;
    int32_t CalLastTime() const;

    void InitSkillLevel();
    // The level granted to the skill, 0 when none.
    int32_t GetSkillLevel(int32_t skillID) const override;
    // The three maxima again, with bonus 0; hit points and shield stay.
    void ResetAttrWhenTransferNewShip();
    void ResetHp();
    void Clear() override;

    int32_t MaxShield() const { return m_MaxShield; }
    int32_t MaxHp() const override { return m_MaxHp; }
    int32_t Attack() const override { return m_Attack; }
    int32_t FillingTime() const override { return m_FillingTime; }
    // -1 means a sortie without a time limit.
    int32_t LastTime() const { return m_LastTime; }
    int32_t AcrossResist() const { return m_AcrossResist; }
    // The resist of the mecha row by damage kind (1 to the list's length).
    const Dictionary<ESkillDamageType, int32_t>& DamageResist() const { return m_DamageResist; }
    const CSV::CSVMechaConfig::Ptr& MechaConfig() const { return m_MechaConfig; }

    int32_t Index = 0;

protected:
    // The plane's record, its mecha row and its level row.
    void LoadRows(const MechaInfo& mechaInfo);
    // The maxima, the two times, the skill levels, then full hit points and shield.
    void InitNumbers();

private:
    // The entry rows of iListPassiveSkill, in list order, that the plane's quality reaches.
    std::vector<CSV::CSVMechaEntryConfig::Ptr> ActiveEntries() const;
    // Sum over the active entries of one column, in list order, in float.
    template <class Column>
    float SumOfActive(Column column) const;
    // "PvPHPParamMecha" in PVP battles, else 1.
    static float PvpFactor();

    int32_t m_Hp = 0;
    int32_t m_Shield = 0;
    int32_t m_MaxShield = 0;
    int32_t m_MaxHp = 0;
    int32_t m_Attack = 0;
    int32_t m_FillingTime = 0;
    int32_t m_LastTime = 0;
    int32_t m_AcrossResist = 0;
    Dictionary<ESkillDamageType, int32_t> m_DamageResist;
    std::optional<MechaInfo> m_MechaInfo;
    CSV::CSVMechaConfig::Ptr m_MechaConfig;
    CSV::CSVMechaLevelConfig::Ptr m_MechaLevelConfig;
    Dictionary<int32_t, int32_t> m_SkillLevelDic;
};

// The plane numbers of the battle data check: the same numbers without the resist
// dictionary. Pooled.
class ComparePlaneAttrData final : public MechaAttrData {
public:
    // The ship data is not used.
    void Init(const MechaInfo& mechaInfo, const ICompareShipData& airShipData);
};

}  // namespace game
