// The galaxy skill buffs of a fleet: its own buffs by kind (passive and active skills),
// the buff kinds that another player's fleet shows, the passive effects the server
// reports for another player's fleet, and the percentages derived from them.

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "config/tables/CSVGalaxyActiveConfig.h"
#include "config/tables/CSVGalaxySkillConfig.h"
#include "core/log/Log.h"
#include "galaxy/objects/GalaxyFleet.h"
#include "galaxy/objects/GalaxyFleetMethodNumbers.h"
#include "galaxy/objects/GalaxyMainShip.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyFleetSkills;

namespace {

// The iType of rows that AddPassiveSkill and UpdatePassiveSkill accept; rows of other types are
// ignored there.
constexpr std::int32_t kPassiveSkill = 1;

// Logs a missing row once for its callers, which then return without changing anything.
CSV::CSVGalaxyActiveConfig::Ptr ActiveRow(std::int32_t skillId, std::int32_t level) {
    CSV::CSVGalaxyActiveConfig::Ptr row = CSV::CSVGalaxyActiveConfig::GetActiveCfgByLevel(skillId, level);
    if (!row) Log::err(fmt::format("GalaxyFleet: active skill {0} has no row of level {1}", skillId, level));
    return row;
}

}  // namespace

// Finds the entry of a kind or adds an empty one. The second lookup is needed to return the stored
// entry and not the temporary passed to Add. Use the reference at once, since a later change to
// the table may move it.
SkillBuffData& GalaxyFleet::BuffOf(BuffTables& tables, std::int32_t buffType) {
    if (SkillBuffData* found = tables.Find(buffType)) return *found;
    tables.Add(buffType, SkillBuffData(static_cast<ESkillBuffType>(buffType)));
    return *tables.Find(buffType);
}

void GalaxyFleet::AddSkillBuff(std::int32_t buffType, std::int32_t addValue, std::int32_t conditionValue) {
    HOTFIX_HOOK(Method::AddSkillBuff, void, this, buffType, addValue, conditionValue);
    // The value is stored before the virtual hook runs, so an override such as GalaxyFleetMain's
    // already reads the new total.
    BuffOf(skillBuffValueDict, buffType).AddBuffValue(addValue, conditionValue);
    AddSkillBuffExtend(static_cast<ESkillBuffType>(buffType), addValue, conditionValue);
}

void GalaxyFleet::RemoveSkillBuff(std::int32_t buffType, std::int32_t reduceValue, std::int32_t conditionValue) {
    HOTFIX_HOOK(Method::RemoveSkillBuff, void, this, buffType, reduceValue, conditionValue);
    SkillBuffData* buffs = skillBuffValueDict.Find(buffType);
    if (buffs == nullptr) return;
    buffs->RemoveBuffValue(reduceValue, conditionValue);
    // The amount is taken off first, so the camera and the mining data are worked out again from
    // the reduced value. A kind that was never added returns earlier and refreshes nothing.
    IGalaxyWorld* world = GalaxyObjectsServices::World();
    if (world == nullptr) return;
    if (buffType == static_cast<std::int32_t>(ESkillBuffType::ViewValue)) world->BuffChangeDefaultCameraSetting(false);
    if (buffType == static_cast<std::int32_t>(ESkillBuffType::MiningTimeAdditionalValue))
        world->RefreshRoomMineDayData();
}

std::int32_t GalaxyFleet::GetExtraSkillBuffValue(std::int32_t buffType, std::int32_t conditionValue) const {
    HOTFIX_HOOK(Method::GetExtraSkillBuffValue, std::int32_t, this, buffType, conditionValue);
    const SkillBuffData* own = skillBuffValueDict.Find(buffType);
    std::int64_t value = own != nullptr ? own->GetBuffValue(conditionValue) : 0;
    // Server-reported effects count only for other players. GalaxyFleetManager::UpdateFollow
    // stores them on the own fleet too, where they could count a second time beside its own
    // passive skills.
    if (mPlayerId != GalaxyPlayerManager::Instance().PlayerId()) {
        if (const SkillBuffData* other = mOtherPlayersFleetSkillDict.Find(buffType))
            value += other->GetBuffValue(conditionValue);
    }
    // The sum is made in 64 bits and then limited: 2,000,000,000 + 1,000,000,000 gives
    // 2,147,483,647 and does not wrap to a negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

bool GalaxyFleet::CheckExtraSkillBuffExist(std::int32_t buffType) const {
    HOTFIX_HOOK(Method::CheckExtraSkillBuffExist, bool, this, buffType);
    const SkillBuffData* own = skillBuffValueDict.Find(buffType);
    return own != nullptr && own->CheckSkillBuffExist();
}

bool GalaxyFleet::CheckOtherSkillBuffExist(std::int32_t buffType) const {
    HOTFIX_HOOK(Method::CheckOtherSkillBuffExist, bool, this, buffType);
    // Only the presence of a kind counts here; showBuffDict holds no amounts.
    return showBuffDict.ContainsKey(buffType);
}

void GalaxyFleet::AddPassiveSkill(std::int32_t skillId, std::int32_t level) {
    HOTFIX_HOOK(Method::AddPassiveSkill, void, this, skillId, level);
    const CSV::CSVGalaxySkillConfig::Ptr row = CSV::CSVGalaxySkillConfig::Get(skillId);
    // A skill already held is ignored, so a repeated add cannot stack its buff. Level changes go
    // through UpdatePassiveSkill.
    if (!row || row->iType != kPassiveSkill || passiveSkillDict.ContainsKey(skillId)) return;
    passiveSkillDict[skillId] = level;
    // The buff grows linearly with the level: level 3 with iParameter 5 adds 15.
    AddSkillBuff(row->iBUFF, level * row->iParameter, row->iCondition);
}

void GalaxyFleet::UpdatePassiveSkill(std::int32_t skillId, std::int32_t newLevel) {
    HOTFIX_HOOK(Method::UpdatePassiveSkill, void, this, skillId, newLevel);
    const CSV::CSVGalaxySkillConfig::Ptr row = CSV::CSVGalaxySkillConfig::Get(skillId);
    std::int32_t* level = passiveSkillDict.Find(skillId);
    if (!row || row->iType != kPassiveSkill || level == nullptr) return;
    // The table already holds the share of the old level, so only the gained levels are added.
    // From level 2 to 5 with iParameter 4, 3 * 4 = 12 joins the earlier 8 and makes 20, the same
    // as 5 * 4.
    if (const std::int32_t gained = newLevel - *level; gained > 0) {
        AddSkillBuff(row->iBUFF, gained * row->iParameter, row->iCondition);
    }
    *passiveSkillDict.Find(skillId) = newLevel;
}

void GalaxyFleet::AddOtherPlayerPassiveSkill(const std::vector<pb::ProtoGalaxySkillEffect>& effects) {
    HOTFIX_HOOK(Method::AddOtherPlayerPassiveSkill, void, this, effects);
    // The list replaces the previous one as a whole. Without the clear, every position update
    // would add the same effects again, and UpdateFollow may even apply one record twice.
    mOtherPlayersFleetSkillDict.Clear();
    for (const pb::ProtoGalaxySkillEffect& effect : effects) {
        BuffOf(mOtherPlayersFleetSkillDict, effect.effectType()).AddBuffValue(effect.effectValue(), effect.condition());
    }
}

void GalaxyFleet::AddActiveSkillBuff(std::int32_t skillId, std::int32_t skillLevel) {
    HOTFIX_HOOK(Method::AddActiveSkillBuff, void, this, skillId, skillLevel);
    const CSV::CSVGalaxyActiveConfig::Ptr row = ActiveRow(skillId, skillLevel);
    if (!row) return;
    const std::vector<std::int32_t> buffs = row->iListBUFF.value_or(std::vector<std::int32_t>{});
    const std::vector<std::int32_t> values = row->iListParameter.value_or(std::vector<std::int32_t>{});
    // The two lists are paired by index, and a kind without a value gets 0: kinds {4, 7} with
    // values {10} add 10 to kind 4 and 0 to kind 7. The zero still creates an entry for the kind.
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        AddSkillBuff(buffs[i], values.empty() || i >= values.size() ? 0 : values[i], 0);
    }
    // Set last, so the speed-up effect it may refresh sees the buffs already in place. A missing
    // row leaves the mark untouched.
    setActSkillInEffect(skillId, true);
}

void GalaxyFleet::RemoveActiveSkillBuff(std::int32_t skillId, std::int32_t skillLevel) {
    HOTFIX_HOOK(Method::RemoveActiveSkillBuff, void, this, skillId, skillLevel);
    const CSV::CSVGalaxyActiveConfig::Ptr row = ActiveRow(skillId, skillLevel);
    if (!row) return;
    const std::vector<std::int32_t> buffs = row->iListBUFF.value_or(std::vector<std::int32_t>{});
    const std::vector<std::int32_t> values = row->iListParameter.value_or(std::vector<std::int32_t>{});
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        // The amounts come from the row of the given level, so pass the level the buff was added
        // with, or a different sum is taken off.
        RemoveSkillBuff(buffs[i], values.empty() || i >= values.size() ? 0 : values[i], 0);
    }
    setActSkillInEffect(skillId, false);
}

void GalaxyFleet::LoadActiveSkill(const std::vector<std::int32_t>& ids) {
    HOTFIX_HOOK(Method::LoadActiveSkill, void, this, ids);
    for (const std::int32_t id : ids) {
        // These are ids of table rows, each standing for one skill at one level, not skill ids as
        // in the methods above.
        const CSV::CSVGalaxyActiveConfig::Ptr row = CSV::CSVGalaxyActiveConfig::Get(id);
        if (!row) {
            Log::err(fmt::format("GalaxyFleet {0}: active skill row {1} does not exist", mPlayerId, id));
            continue;
        }
        // A skill already in effect is taken off first, so loading the same row twice leaves its
        // buffs counted once.
        if (CheckActSkillInEffect(row->iSkillID)) RemoveActiveSkillBuff(row->iSkillID, row->iLevel);
        AddActiveSkillBuff(row->iSkillID, row->iLevel);
    }
}

void GalaxyFleet::setActSkillInEffect(std::int32_t skillId, bool on) {
    HOTFIX_HOOK(Method::setActSkillInEffect, void, this, skillId, on);
    ActSkillInEffect[skillId] = on;
    // Only a fleet led by a GalaxyMainShip refreshes the effect. The cast also gives null when
    // there is no main ship yet, so that case is skipped too.
    if (dynamic_cast<GalaxyMainShip*>(Main) != nullptr) SetAllShipSpeedupEffect();
}

bool GalaxyFleet::CheckActSkillInEffect(std::int32_t skillId) const {
    HOTFIX_HOOK(Method::CheckActSkillInEffect, bool, this, skillId);
    const bool* on = ActSkillInEffect.Find(skillId);
    // Ended skills stay in the table as false, so both a missing entry and a false one mean not in
    // effect.
    return on != nullptr && *on;
}

void GalaxyFleet::SetOtherPlayerSkillBuffState(std::int32_t skillId, std::int32_t skillLevel, bool isExist) {
    HOTFIX_HOOK(Method::SetOtherPlayerSkillBuffState, void, this, skillId, skillLevel, isExist);
    const CSV::CSVGalaxyActiveConfig::Ptr row = ActiveRow(skillId, skillLevel);
    if (!row) return;
    for (const std::int32_t buffType : row->iListBUFF.value_or(std::vector<std::int32_t>{})) {
        if (isExist) {
            // TryAdd leaves a kind that is already shown as it is.
            showBuffDict.TryAdd(buffType, true);
        } else {
            showBuffDict.Remove(buffType);
        }
    }
}

// Empties the tables directly, without RemoveSkillBuff, so neither the camera nor the mining data
// is refreshed from here. The effects the server reported stay until AddOtherPlayerPassiveSkill
// replaces them.
void GalaxyFleet::ClearAllSkill() {
    HOTFIX_HOOK(Method::ClearAllSkill, void, this);
    ActSkillInEffect.Clear();
    passiveSkillDict.Clear();
    showBuffDict.Clear();
    skillBuffValueDict.Clear();
}

std::int32_t GalaxyFleet::Percentage(ESkillBuffType skillBuff, std::int32_t galaxyBuffType) const {
    HOTFIX_HOOK(Method::Percentage, std::int32_t, this, static_cast<std::int32_t>(skillBuff), galaxyBuffType);
    std::int64_t value = 0;
    // The zero kind stands for no skill buff, which leaves only the galaxy buff to count. Skill
    // buffs are read with condition 0.
    if (skillBuff != ESkillBuffType{}) value = GetExtraSkillBuffValue(static_cast<std::int32_t>(skillBuff), 0);
    if (IGalaxyWorld* world = GalaxyObjectsServices::World()) {
        // The current galaxy buff counts only if its kind is the one asked for. With 15 from
        // skills and a current buff of kind 2 whose iParameter1 is 10, SpeedAddPer gives 25 while
        // FuelCostAddPer gains nothing from that buff.
        if (const CSV::CSVGalaxyBuffConfig::Ptr buff = world->CurrentGalaxyBuff();
            buff && buff->iBuffType == galaxyBuffType) {
            value += buff->iParameter1;
        }
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

std::int32_t GalaxyFleet::SpeedAddPer() const {
    HOTFIX_HOOK(Method::SpeedAddPer, std::int32_t, this);
    // The number is matched with iBuffType of the galaxy buff table and is unrelated to the values
    // of ESkillBuffType.
    return Percentage(ESkillBuffType::IncreaseSpeed, 2);
}

std::int32_t GalaxyFleet::SpeedReducePer() const {
    HOTFIX_HOOK(Method::SpeedReducePer, std::int32_t, this);
    // No skill kind feeds this one, so it is 0 unless the current galaxy buff is of kind 1.
    return Percentage(ESkillBuffType{}, 1);
}

std::int32_t GalaxyFleet::FuelCostAddPer() const {
    HOTFIX_HOOK(Method::FuelCostAddPer, std::int32_t, this);
    return Percentage(ESkillBuffType::IncreaseCostSpeed, 3);
}

std::int32_t GalaxyFleet::FuelCostReducePer() const {
    HOTFIX_HOOK(Method::FuelCostReducePer, std::int32_t, this);
    // Increase and reduction are separate totals and neither is netted here, so a caller that
    // needs the net change has to combine both.
    return Percentage(ESkillBuffType::ReduceCostSpeed, 4);
}

std::int32_t GalaxyFleet::MiningTimeReducePer() const {
    HOTFIX_HOOK(Method::MiningTimeReducePer, std::int32_t, this);
    return Percentage(ESkillBuffType::MiningDurationAdd, 9);
}

std::int32_t GalaxyFleet::MiningTimeAddPer() const {
    HOTFIX_HOOK(Method::MiningTimeAddPer, std::int32_t, this);
    return Percentage(ESkillBuffType::AddMiningTimePer, 10);
}

}  // namespace game
