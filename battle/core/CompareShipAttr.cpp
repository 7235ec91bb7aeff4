/*
 * Fills the comparison record of one ship with its attributes, planes, turret skills and super
 * weapon skills. Init first obtains two attribute objects from the units, because the attribute
 * table reads from both and the planes are derived from the ship's data. The record keeps these
 * objects until Clear, which also returns the planes and skills to their pools. Clear has to run
 * before the record is filled again, since the steps of Init add to the existing collections.
 */
#include "battle/core/CompareShipAttr.h"

#include <optional>

#include <fmt/format.h>

#include "battle/core/AirShipInfo.h"
#include "battle/core/BattleAttrDataBase.h"
#include "battle/core/ComparePlane.h"
#include "battle/core/IBattleCheckUnits.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using ShipAttr = BattleDataCheckManager::CompareShipAttr;

namespace {

// Bundles the places an attribute value can come from, so that every rule's function has the same
// signature. It holds references only and is valid just as long as those objects are.
struct ShipSources {
    const ICompareShipData& ship;
    const BattleAttrDataBase& attrs;
    const AirShipInfo& info;
};

// The damage kind is a template argument, not a parameter, so that each instantiation is a plain
// function whose address fits ShipAttrRule::value.
template <ESkillDamageType Kind>
float AntiDeepen(const ShipSources& sources) {
    return static_cast<float>(sources.attrs.GetAntiDamageDeepen(Kind));
}

template <ESkillDamageType Kind>
float Deepen(const ShipSources& sources) {
    return static_cast<float>(sources.attrs.GetDamageDeepen(Kind));
}

float MaxHp(const ShipSources& sources) { return static_cast<float>(sources.ship.MaxHp()); }
float MaxShield(const ShipSources& sources) { return static_cast<float>(sources.ship.MaxShield()); }
float MoveAccelerate(const ShipSources& sources) { return sources.ship.MoveAccelerate(); }
float ShieldRecover(const ShipSources& sources) { return static_cast<float>(sources.info.ShieldRecover); }

struct ShipAttrRule {
    EAttrType type;
    float (*value)(const ShipSources&);
};

// A new attribute needs a row here and, if no function fits, one that reads its value; AddAttrs
// and ToProto then handle it unchanged. Each damage kind feeds two types, and their names do not
// always match: SuanShi supplies both AntiAcidDeepen and FragmentsDeepen.
constexpr ShipAttrRule kShipAttrs[] = {
    {EAttrType::Hp_Max, &MaxHp},
    {EAttrType::Shield_Max, &MaxShield},
    {EAttrType::MoveAccelerate, &MoveAccelerate},
    {EAttrType::AntiCannonDeepen, &AntiDeepen<ESkillDamageType::ShiDan>},
    {EAttrType::AntiLaserDeepen, &AntiDeepen<ESkillDamageType::JiGuang>},
    {EAttrType::AntiExplosiveDeepen, &AntiDeepen<ESkillDamageType::BaoZha>},
    {EAttrType::AntiAcidDeepen, &AntiDeepen<ESkillDamageType::SuanShi>},
    {EAttrType::CannonDeepen, &Deepen<ESkillDamageType::ShiDan>},
    {EAttrType::LaserDeepen, &Deepen<ESkillDamageType::JiGuang>},
    {EAttrType::ExplosiveDeepen, &Deepen<ESkillDamageType::BaoZha>},
    {EAttrType::FragmentsDeepen, &Deepen<ESkillDamageType::SuanShi>},
    {EAttrType::Shield_Recover, &ShieldRecover},
};

// The skill of a skill attribute row, when the row exists.
std::optional<int32_t> SkillOfAttrRow(int32_t skillAttrId) {
    // An empty result keeps a missing row apart from a row whose skill id happens to be 0.
    const auto row = CSV::CSVSkillAttrConfig::Get(skillAttrId);
    if (!row) return std::nullopt;
    return row->iSkillId;
}

}  // namespace

void ShipAttr::Init(const AirShipInfo& airShipInfo, IBattleCheckUnits& units) {
    HOTFIX_HOOK(methods::CompareShipAttr::Init, void, this, airShipInfo, units);
    // The ship data comes first because the battle attributes are spawned from it. Both go
    // straight into members, so Clear can still return them if a later step throws.
    m_AirShipData = units.SpawnMotherShipData(0, airShipInfo.ShipID, airShipInfo);
    m_ShipBattleAttrData = units.SpawnShipBattleAttrData(*m_AirShipData);
    ShipSrl = airShipInfo.ShipSeverSrl;
    AddAttrs(airShipInfo);
    // Copied from the ship's info rather than counted from Planes, so the two can differ, for
    // example when a plane listed twice is skipped.
    PlaneCnt = airShipInfo.MechaNum;
    AddPlanes(airShipInfo, units);
    for (const FortInfo& fort : airShipInfo.FortList) {
        AddFortSkills(fort);
    }
    for (const auto& superWeapon : airShipInfo.SuperWeaponInfos) {
        AddSuperWeaponSkills(*superWeapon);
    }
}

void ShipAttr::AddAttrs(const AirShipInfo& airShipInfo) {
    HOTFIX_HOOK(methods::CompareShipAttr::AddAttrs, void, this, airShipInfo);
    const ShipSources sources{*m_AirShipData, *m_ShipBattleAttrData, airShipInfo};
    for (const ShipAttrRule& rule : kShipAttrs) {
        Attrs.Add(rule.type, rule.value(sources));
    }
}

void ShipAttr::AddPlanes(const AirShipInfo& airShipInfo, IBattleCheckUnits& units) {
    HOTFIX_HOOK(methods::CompareShipAttr::AddPlanes, void, this, airShipInfo, units);
    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    for (const MechaInfo& mecha : airShipInfo.MechaInfos) {
        // Tested before anything is spawned, so skipping a duplicate leaves no object to return.
        if (Planes.ContainsKey(mecha.PlaneSrl())) {
            Log::err(fmt::format("BattleDataCheck: ship {0} carries plane {1} twice; the second is not compared",
                                 ShipSrl, mecha.PlaneSrl()));
            continue;
        }
        IComparePlaneAttrData* planeAttr = units.SpawnPlaneAttrData(mecha, *m_AirShipData);
        auto* plane = pools.SpawnClass<ComparePlane>();
        plane->Init(mecha, *planeAttr);
        Planes.Add(mecha.PlaneSrl(), plane);
        // The plane has copied its values and spawned its skills by now, so the attribute data is
        // only needed within this pass.
        pools.DespawnClass(planeAttr);
    }
}

void ShipAttr::AddFortSkills(const FortInfo& fort) {
    HOTFIX_HOOK(methods::CompareShipAttr::AddFortSkills, void, this, fort);
    const auto equip = CSV::CSVEquipConfigNew::Get(fort.EquipData.EquipId);
    if (!equip) {
        Log::err(fmt::format("BattleDataCheck: CSVEquipConfigNew has no row {0}", fort.EquipData.EquipId));
        return;
    }
    // Turret skills are recorded at level 0, the main skill first: a main skill 5 with bullet
    // skills 8 and 9 adds 5, 8 and 9 in that order.
    EquipSkills.Add(CompareBattleSkill::Spawn(equip->iSkill, 0));
    // value_or returns a vector by value, which the loop keeps alive until it ends; an absent list
    // becomes an empty one and adds nothing.
    for (const int32_t bulletSkill : equip->iListBulletSkill.value_or(std::vector<int32_t>{})) {
        EquipSkills.Add(CompareBattleSkill::Spawn(bulletSkill, 0));
    }
}

void ShipAttr::AddSuperWeaponSkills(const SuperWeaponInfo& superWeapon) {
    HOTFIX_HOOK(methods::CompareShipAttr::AddSuperWeaponSkills, void, this, superWeapon);
    // A weapon that fails this test adds no sub-skills either.
    if (!superWeapon.IsOwnSkill()) return;
    // The weapon names an attribute row, while Spawn wants a skill id, so the row is used to find
    // its skill first.
    if (const std::optional<int32_t> skill = SkillOfAttrRow(superWeapon.SkillAttrId)) {
        SuperWeaponSkills.Add(CompareBattleSkill::Spawn(*skill, superWeapon.SkillLevel));
    } else {
        Log::err(fmt::format("BattleDataCheck: CSVSkillAttrConfig has no row {0}", superWeapon.SkillAttrId));
    }
    // These ids are attribute row ids too, and the sub-skills take the weapon's own level. They
    // are added even when the main skill's row is missing; a sub-skill without a row is skipped
    // silently.
    for (const int32_t subSkillAttrId : superWeapon.SubSkillIds) {
        if (const std::optional<int32_t> skill = SkillOfAttrRow(subSkillAttrId)) {
            SuperWeaponSkills.Add(CompareBattleSkill::Spawn(*skill, superWeapon.SkillLevel));
        }
    }
}

pb::ProtoCompareShipAttr ShipAttr::ToProto() const {
    HOTFIX_HOOK(methods::CompareShipAttr::ToProto, pb::ProtoCompareShipAttr, const_cast<ShipAttr*>(this));
    pb::ProtoCompareShipAttr proto;
    proto.SetShipSrl(ShipSrl);
    // Each attribute travels as a pair of numeric type and value, so the numbers behind EAttrType
    // are part of the message.
    for (const auto& [type, value] : Attrs) {
        pb::PBAttrValue& attr = proto.attrs().emplace_back();
        attr.SetType(static_cast<int32_t>(type));
        attr.SetValue(value);
    }
    for (const ComparePlane* plane : Planes.Values()) {
        proto.planes().push_back(plane->ToProto());
    }
    proto.SetPlaneCnt(PlaneCnt);
    proto.shipSkills() = SkillsToProto(EquipSkills);
    proto.superWeaponSkills() = SkillsToProto(SuperWeaponSkills);
    return proto;
}

void ShipAttr::Clear() {
    HOTFIX_HOOK(methods::CompareShipAttr::Clear, void, this);
    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    ShipSrl = 0;
    Attrs.Clear();
    // The planes are returned while the dictionary still lists them; each one's own Clear deals
    // with its skills.
    for (ComparePlane* plane : Planes.Values()) {
        pools.DespawnClass(plane);
    }
    Planes.Clear();
    DespawnSkills(EquipSkills);
    DespawnSkills(SuperWeaponSkills);
    PlaneCnt = 0;
    // Either pointer is null when Init never ran or threw before setting it. Both are set to null
    // afterwards, so a second Clear does not return the same object twice.
    if (m_AirShipData) pools.DespawnClass(m_AirShipData);
    if (m_ShipBattleAttrData) pools.DespawnClass(m_ShipBattleAttrData);
    m_AirShipData = nullptr;
    m_ShipBattleAttrData = nullptr;
}

}  // namespace game
