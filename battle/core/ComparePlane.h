#pragma once

// One plane of a compared ship: its maximum hp, attack and filling time on that ship and
// the skills of its design row at the plane's levels.

#include <cstddef>
#include <cstdint>

#include "battle/core/CompareBattleSkill.h"

namespace game {

class IComparePlaneAttrData;
class MechaInfo;

class BattleDataCheckManager::ComparePlane : public IClear {
public:
    void Init(const MechaInfo& mechaInfo, const IComparePlaneAttrData& planeAttrData);
    pb::ProtoComparePlane ToProto() const;
    // Zeroes the four values and returns the skills to their pool.
    void Clear() override;

    // Equal when the serial, hp, attack and filling time are; the skills do not count.
    friend bool operator==(const ComparePlane& a, const ComparePlane& b);
    std::size_t GetHashCode() const;

    int64_t m_PlaneSrl = 0;
    float m_Hp = 0;
    float m_Attack = 0;
    float m_ReviveTime = 0;
    CompareSkillList EquipSkills;
};

}  // namespace game
