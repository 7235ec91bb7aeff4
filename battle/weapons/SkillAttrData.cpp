/*
 * Fills a skill's attribute record either from its config row (Init) or from another record
 * (CopyFrom); the card setters then replace single lists from text. Lists are pooled, and
 * assigning or resetting one gives the old one back. The bullet count check runs after both ways
 * of filling and after the offset, angle and delay setters. It only logs, so a record with too few
 * entries stays in use.
 */
#include "battle/weapons/SkillAttrData.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

#include "battle/weapons/CardText.h"
#include "battle/weapons/WeaponsMethodNumbers.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "core/log/Log.h"
#include "core/util/NumberParse.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::SkillAttrData;

// A column without a value gives an empty list, not a null one, so Init can read the result at
// once. Each cell is cast to T, which is how table cells become EFighterType values.
template <class T, class Cell>
PooledList<T> PooledCopyOf(const std::optional<std::vector<Cell>>& cells) {
    PooledList<T> list = TakePooled<ListRecycle<T>>();
    if (cells) {
        for (const Cell& cell : *cells) list->Add(static_cast<T>(cell));
    }
    return list;
}

// The list emptied and refilled with the parsed entries of the text.
template <class T, class Parse>
void ReplaceWithEntries(PooledList<T>& list, std::string_view text, Parse parse) {
    // After Clear the list is null; Emptied then takes one from the pool, so a setter works on a
    // cleared record too.
    ListRecycle<T>& entries = Emptied(list);
    for (const std::string& entry : CardText::Entries(text)) {
        entries.Add(parse(entry));
    }
}

// Null counts as 0, which lets the check run on a record copied from a cleared one.
template <class T>
int32_t CountOf(const PooledList<T>& list) {
    return list ? list->Count() : 0;
}

}  // namespace

bool SkillAttrData::Init(int32_t skillID, int32_t skillLevel) {
    HOTFIX_HOOK(Method::Init, bool, this, skillID, skillLevel);
    CSV::CSVSkillAttrConfig::Ptr row = CSV::CSVSkillAttrConfig::Get(skillID, skillLevel);
    if (!row) {
        Log::err(fmt::format("CSVSkillAttrConfig has no row for skill {0} level {1}", skillID, skillLevel));
        return false;
    }
    // DamagePPT and CritChance are not set by Init; they keep what the defaults, Clear or an
    // earlier change left in them.
    SkillID = skillID;
    SkillLevel = skillLevel;
    AttackNumber = row->iAttackNumber;
    DamageType = static_cast<ESkillDamageType>(row->iDamageType);
    AttackSpeed = row->iAttackSpeed;
    BulletNum = row->iBulletNum;
    AmmoCount = row->iAmmoCount;
    ReloadTime = row->iReloadTime;
    AttackRange = row->iAttackRange;
    FindTargetType = static_cast<ESkillFindType>(row->iFindTarget);
    RelationType = static_cast<ERelationType>(row->iTargetRelation);
    TargetTypes = PooledCopyOf<EFighterType>(row->iListTargetType);
    DamageTargetTypes = PooledCopyOf<EFighterType>(row->iListDamageTargetType);
    // The offsets come from a lookup of their own rather than from the row; a null result becomes
    // an empty list.
    CSV::CSVSkillAttrConfig::Points offsets = CSV::CSVSkillAttrConfig::GetBulletOffests(skillID, skillLevel);
    BulletOffsets = offsets ? TakePooledCopy(*offsets) : TakePooled<ListRecycle<engine::Vector2>>();
    SpreadAngles = PooledCopyOf<float>(row->fListSpreadAngle);
    BulletAngles = PooledCopyOf<float>(row->fListBulletAngle);
    BulletDelays = PooledCopyOf<int32_t>(row->iListBulletDelay);
    RandomDelay = PooledCopyOf<int32_t>(row->iListRandomDelay);
    IsLimitMove = row->iIsLimitMove != 0;
    LimitTime = row->iLimitTime;
    IsInitialReload = row->iIsInitialReload != 0;
    RandomBulletInfo = PooledCopyOf<float>(row->fListRangeBullet);
    // Reads the list built on the line before, so the order matters. A single entry is enough to
    // turn the flag on.
    IsRandomBullet = RandomBulletInfo->Count() >= 1;
    CheckBulletNumError();
    return true;
}

// A list that is null in the source becomes null here, not empty. Each copy is complete before the
// assignment gives the old list back, so copying a record onto itself keeps its values.
void SkillAttrData::CopyFrom(const SkillAttrData& data) {
    HOTFIX_HOOK(Method::CopyFrom, void, this, const_cast<SkillAttrData*>(&data));
    DamagePPT = data.DamagePPT;
    CritChance = data.CritChance;
    AttackNumber = data.AttackNumber;
    DamageType = data.DamageType;
    AttackSpeed = data.AttackSpeed;
    BulletNum = data.BulletNum;
    AmmoCount = data.AmmoCount;
    ReloadTime = data.ReloadTime;
    SkillID = data.SkillID;
    SkillLevel = data.SkillLevel;
    AttackRange = data.AttackRange;
    FindTargetType = data.FindTargetType;
    RelationType = data.RelationType;
    TargetTypes = TakePooledCopy(data.TargetTypes);
    DamageTargetTypes = TakePooledCopy(data.DamageTargetTypes);
    BulletOffsets = TakePooledCopy(data.BulletOffsets);
    SpreadAngles = TakePooledCopy(data.SpreadAngles);
    BulletAngles = TakePooledCopy(data.BulletAngles);
    BulletDelays = TakePooledCopy(data.BulletDelays);
    RandomDelay = TakePooledCopy(data.RandomDelay);
    IsLimitMove = data.IsLimitMove;
    LimitTime = data.LimitTime;
    IsInitialReload = data.IsInitialReload;
    IsRandomBullet = data.IsRandomBullet;
    RandomBulletInfo = TakePooledCopy(data.RandomBulletInfo);
    CheckBulletNumError();
}

// Too few entries are reported, extra ones are not: BulletNum 3 with two angles is logged, with
// four it passes.
void SkillAttrData::CheckBulletNumError() const {
    HOTFIX_HOOK(Method::CheckBulletNumError, void, const_cast<SkillAttrData*>(this));
    if (BulletNum > CountOf(BulletOffsets)) {
        Log::err(fmt::format("SkillID={0} BulletNum > BulletOffsets.Count", SkillID));
    }
    if (BulletNum > CountOf(BulletAngles)) {
        Log::err(fmt::format("SkillID={0} BulletNum > BulletAngles.Count", SkillID));
    }
    // With BulletNum 5, two RandomDelay entries and no BulletDelays nothing is logged, because the
    // random step replaces the list.
    if (CountOf(RandomDelay) == 0 && BulletNum > CountOf(BulletDelays)) {
        Log::err(fmt::format("SkillID={0} BulletNum > BulletDelays.Count", SkillID));
    }
}

void SkillAttrData::SetBulletOffsets(std::string_view text) {
    HOTFIX_HOOK(Method::SetBulletOffsets, void, this, text);
    // The new list is neither padded nor cut to BulletNum; a mismatch shows up only in the log of
    // the check below.
    ReplaceWithEntries(BulletOffsets, text, CardText::ParsePoint);
    CheckBulletNumError();
}

void SkillAttrData::SetBulletAngles(std::string_view text) {
    HOTFIX_HOOK(Method::SetBulletAngles, void, this, text);
    ReplaceWithEntries(BulletAngles, text, ParseFloat);
    CheckBulletNumError();
}

void SkillAttrData::SetBulletDelays(std::string_view text) {
    HOTFIX_HOOK(Method::SetBulletDelays, void, this, text);
    ReplaceWithEntries(BulletDelays, text, ParseInt);
    CheckBulletNumError();
}

void SkillAttrData::SetSpreadAngles(std::string_view text) {
    HOTFIX_HOOK(Method::SetSpreadAngles, void, this, text);
    // This list has a fixed size of 3 and does not depend on BulletNum, so its count is tested
    // here and CheckBulletNumError is not called.
    if (CardText::Entries(text).size() != 3) {
        Log::err("SpreadAngles 数量不正确");
    }
    ReplaceWithEntries(SpreadAngles, text, [](std::string_view entry) { return static_cast<float>(ParseInt(entry)); });
}

// Values not named here, such as SkillID, BulletNum and the flags, stay until the next Init or
// CopyFrom overwrites them.
void SkillAttrData::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    DamagePPT = 0;
    CritChance = 0;
    AttackNumber = 0;
    FindTargetType = ESkillFindType::Random;
    // The field's default, the largest int; 0 would read as a skill with no cool-down.
    AttackSpeed = std::numeric_limits<int32_t>::max();
    TargetTypes.reset();
    DamageTargetTypes.reset();
    BulletOffsets.reset();
    SpreadAngles.reset();
    BulletAngles.reset();
    BulletDelays.reset();
    RandomDelay.reset();
    RandomBulletInfo.reset();
}

}  // namespace game
