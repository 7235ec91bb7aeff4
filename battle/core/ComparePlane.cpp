/*
 * Takes a snapshot of one plane's computed values and skills. Init copies the numbers out of the
 * attribute data, which is not needed afterwards, and spawns a skill record for each id in the
 * design row. Clear has to run before a record is filled again, because Init appends to the skill
 * list instead of replacing it.
 */
#include "battle/core/ComparePlane.h"

#include <bit>
#include <functional>

#include "battle/core/IBattleCheckUnits.h"
#include "battle/core/MechaInfo.h"
#include "config/tables/CSVMechaConfig.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Plane = BattleDataCheckManager::ComparePlane;

void Plane::Init(const MechaInfo& mechaInfo, const IComparePlaneAttrData& planeAttrData) {
    HOTFIX_HOOK(methods::ComparePlane::Init, void, this, mechaInfo, planeAttrData);
    m_PlaneSrl = mechaInfo.PlaneSrl();
    m_Hp = static_cast<float>(planeAttrData.MaxHp());
    m_Attack = static_cast<float>(planeAttrData.Attack());
    m_ReviveTime = static_cast<float>(planeAttrData.FillingTime());
    const auto mecha = CSV::CSVMechaConfig::Get(mechaInfo.MechaId());
    // Without a design row or a skill list the plane keeps its values and simply has no skills;
    // nothing is logged.
    if (!mecha || !mecha->iListSkill) return;
    for (const int32_t skillId : *mecha->iListSkill) {
        EquipSkills.Add(CompareBattleSkill::Spawn(skillId, planeAttrData.GetSkillLevel(skillId)));
    }
}

pb::ProtoComparePlane Plane::ToProto() const {
    HOTFIX_HOOK(methods::ComparePlane::ToProto, pb::ProtoComparePlane, const_cast<Plane*>(this));
    pb::ProtoComparePlane proto;
    proto.SetPlaneSrl(m_PlaneSrl);
    proto.SetHp(m_Hp);
    proto.SetAttack(m_Attack);
    proto.SetReviveTime(m_ReviveTime);
    proto.skills() = SkillsToProto(EquipSkills);
    return proto;
}

void Plane::Clear() {
    HOTFIX_HOOK(methods::ComparePlane::Clear, void, this);
    m_PlaneSrl = 0;
    m_Hp = 0;
    m_Attack = 0;
    m_ReviveTime = 0;
    DespawnSkills(EquipSkills);
}

// The floats are compared exactly, without a tolerance.
bool operator==(const Plane& a, const Plane& b) {
    return a.m_PlaneSrl == b.m_PlaneSrl && a.m_Hp == b.m_Hp && a.m_Attack == b.m_Attack &&
           a.m_ReviveTime == b.m_ReviveTime;
}

// Built from the same four values as operator==, so equal planes hash alike; a value added to one
// has to be considered in the other.
std::size_t Plane::GetHashCode() const {
    HOTFIX_HOOK(methods::ComparePlane::GetHashCode, std::size_t, const_cast<Plane*>(this));
    std::size_t hash = std::hash<int64_t>{}(m_PlaneSrl);
    for (const float value : {m_Hp, m_Attack, m_ReviveTime}) {
        // 0 and -0 compare equal, so they must hash alike.
        const uint32_t bits = value == 0 ? 0u : std::bit_cast<uint32_t>(value);
        // The factor makes the position count: hp 1 with attack 2 hashes differently from hp 2
        // with attack 1.
        hash = hash * 31 + bits;
    }
    return hash;
}

}  // namespace game
