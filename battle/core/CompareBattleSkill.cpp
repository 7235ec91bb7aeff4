/*
 * Turns a skill id and level into a flat pooled record of config values, and copies such records
 * into protocol messages. Spawn fills a record before handing it out; planes and ships keep the
 * records in lists, and DespawnSkills gives them back when the owner is cleared. The two config
 * tables are read independently, so a missing row in one does not lose the values of the other.
 */
#include "battle/core/CompareBattleSkill.h"

#include <fmt/format.h>

#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Skill = BattleDataCheckManager::CompareBattleSkill;

Skill* Skill::Spawn(int32_t skillId, int32_t skillLevel) {
    HOTFIX_HOOK(methods::CompareBattleSkill::Spawn, Skill*, skillId, skillLevel);
    auto* skill = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<CompareBattleSkill>();
    skill->Init(skillId, skillLevel);
    return skill;
}

void Skill::Init(int32_t skillId, int32_t skillLevel) {
    HOTFIX_HOOK(methods::CompareBattleSkill::Init, void, this, skillId, skillLevel);
    SkillId = skillId;
    SkillLv = skillLevel;
    // The damage ratio is looked up by skill id alone, so all levels of a skill share it; the
    // values read further down depend on the pair of id and level.
    if (const auto skill = CSV::CSVSkillConfig_N::Get(skillId)) {
        DamagePercent = skill->iDamagePPTBase;
    } else {
        Log::err(fmt::format("BattleDataCheck: CSVSkillConfig_N has no row {0}", skillId));
    }
    if (const auto attr = CSV::CSVSkillAttrConfig::Get(skillId, skillLevel)) {
        SkillAttrId = attr->iSkillAttrID;
        Cd = attr->iAttackSpeed;
        ReloadTime = attr->iReloadTime;
        AmmoCnt = attr->iAmmoCount;
        BulletCnt = attr->iBulletNum;
    } else {
        Log::err(
            fmt::format("BattleDataCheck: CSVSkillAttrConfig has no row of skill {0} level {1}", skillId, skillLevel));
    }
}

pb::ProtoCompareBattleSkill Skill::ToProto() const {
    HOTFIX_HOOK(methods::CompareBattleSkill::ToProto, pb::ProtoCompareBattleSkill, const_cast<Skill*>(this));
    pb::ProtoCompareBattleSkill proto;
    proto.SetSkillId(SkillId);
    proto.SetSkillLv(SkillLv);
    proto.SetSkillAttrId(SkillAttrId);
    proto.SetDamagePercent(DamagePercent);
    proto.SetCd(Cd);
    proto.SetReloadTime(ReloadTime);
    proto.SetAmmoCnt(AmmoCnt);
    proto.SetBulletCnt(BulletCnt);
    return proto;
}

// Assigning a fresh record puts every field back to its default, including fields added to the
// class later.
void Skill::Clear() {
    HOTFIX_HOOK(methods::CompareBattleSkill::Clear, void, this);
    *this = CompareBattleSkill{};
}

void DespawnSkills(CompareSkillList& skills) {
    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    for (Skill* skill : skills.List()) {
        pools.DespawnClass(skill);
    }
    // The pointers now refer to pooled records; left in the list, they would be returned a second
    // time by the next call.
    skills.Clear();
}

// The messages are copies in list order, so they stay usable after the records have gone back to
// the pool.
std::vector<pb::ProtoCompareBattleSkill> SkillsToProto(const CompareSkillList& skills) {
    std::vector<pb::ProtoCompareBattleSkill> protos;
    protos.reserve(skills.List().size());
    for (const Skill* skill : skills.List()) {
        protos.push_back(skill->ToProto());
    }
    return protos;
}

}  // namespace game
