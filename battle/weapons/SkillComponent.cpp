/*
 * Keeps a fighter's skills and answers which one can be used and on whom, then starts the cast. An
 * Init overload sets the owner and builds the runtimes; Clear hands them back to the pool. Target
 * searches share one scratch list, m_FightersInView, which a search empties, fills through the
 * owner or the registry, and narrows by a priority serial or the skill's find rule. A cast goes
 * through SkillRuntime::Cast, with m_CastingSkill remembering the skill so that a second cast is
 * refused while it runs. Bullet child skills take a separate path that leaves m_CastingSkill
 * alone.
 */
#include "battle/weapons/SkillComponent.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/EFighterType.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/core/ICannonFighter.h"
#include "battle/core/IFighter.h"
#include "battle/core/ISuperWeaponFighter.h"
#include "battle/core/RandomUtils.h"
#include "battle/core/RelationManager.h"
#include "battle/core/Sector.h"
#include "battle/core/SuperWeaponInfo.h"
#include "battle/weapons/Buff.h"
#include "battle/weapons/BuffComponent.h"
#include "battle/weapons/BulletLogic.h"
#include "battle/weapons/ECtrlFlag.h"
#include "battle/weapons/SkillUtil.h"
#include "battle/weapons/WeaponsMethodNumbers.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "core/log/Log.h"
#include "core/util/Exceptions.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::SkillComponent;

// The buff that holds a caster still while a move-limiting skill is cast.
constexpr int32_t kLimitMoveBuffID = 2;
// A failed search is repeated after this long, a found target kept this long (ms).
constexpr int32_t kFailedSearchTime = 800;
// Both times are shifted by a random amount of up to 100 ms in TryGetValidSkillInfoInSkillRange,
// so fighters that searched together do not all search again in the same step.
constexpr int32_t kFoundTargetTime = 3000;

// May be null, so callers test the result before they use it.
FighterLogicColletion* Registry() { return AirShipBattleMgr::Instance().GetFighterLogicCollection(); }

// AttackRange squared in 64 bits (the unlimited range 2147483647 included), as a float.
float AttackRangeSquared(const SkillRuntime& skill) {
    // The widest range squares to about 4.6e18, which still fits in int64_t (up to about 9.2e18);
    // a 32-bit product would overflow from 46341 on.
    const auto range = static_cast<int64_t>(skill.AttackRange());
    return static_cast<float>(range * range);
}

// Returns a reference, so a skill without a type list gets the shared static empty one. A list
// that does exist belongs to the skill's data and must not be kept past the skill.
const std::vector<EFighterType>& TargetTypesOf(const SkillRuntime& skill) {
    static const std::vector<EFighterType> none;
    const PooledList<EFighterType>& types = skill.SkillAttrData().TargetTypes;
    return types ? types->List() : none;
}

}  // namespace

// Looked up by serial rather than read through the pointer: a fighter that left the
// registry may have gone back to its pool and serve another serial.
bool SkillComponent::TargetCache::IsAlive() const {
    // The serial must still be registered and must lead to the same object; the pointer is
    // dereferenced for IsExist() only after both hold. An empty cache fails at the null target.
    FighterLogicColletion* registry = Registry();
    IFighter* registered = nullptr;
    return target && registry && registry->TryGetFighter(srl, registered) && registered == target && target->IsExist();
}

void SkillComponent::TargetCache::Clear() {
    target = nullptr;
    srl = 0;
    cacheTime = 0;
}

void SkillComponent::Init(IFighter* owner, int32_t activeSkill, const std::vector<int32_t>* bulletSkillList) {
    HOTFIX_HOOK(Method::InitActiveAndBulletSkills, void, this, owner, activeSkill);
    // Set before the first CreateSkillRuntime, which dereferences m_Owner both to fill the skill
    // and to log.
    m_Owner = owner;
    m_FightersInView = TakePooled<ListRecycle<IFighter*>>();
    CreateSkillRuntime(activeSkill, 0);
    // A null list is allowed and leaves the fighter with the active skill alone.
    if (bulletSkillList) {
        for (int32_t skillID : *bulletSkillList) CreateSkillRuntime(skillID, 0);
    }
}

void SkillComponent::Init(IFighter* owner, const std::vector<int32_t>* skillList) {
    HOTFIX_HOOK(Method::InitSkills, void, this, owner);
    m_Owner = owner;
    m_FightersInView = TakePooled<ListRecycle<IFighter*>>();
    if (skillList) {
        for (int32_t skillID : *skillList) CreateSkillRuntime(skillID, 0);
    }
}

void SkillComponent::Init(IFighter* owner, const std::vector<SkillLevel>* skillLevelList) {
    HOTFIX_HOOK(Method::InitSkillLevels, void, this, owner);
    m_Owner = owner;
    m_FightersInView = TakePooled<ListRecycle<IFighter*>>();
    if (skillLevelList) {
        for (const SkillLevel& skill : *skillLevelList) CreateSkillRuntime(skill.SkillID, skill.Level);
    }
}

void SkillComponent::InitBySkillAttrId(IFighter* owner, int32_t skillAttrId,
                                       const std::vector<int32_t>& subSkillAttrIdList) {
    HOTFIX_HOOK(Method::InitBySkillAttrId, void, this, owner, skillAttrId, subSkillAttrIdList);
    m_Owner = owner;
    m_FightersInView = TakePooled<ListRecycle<IFighter*>>();
    auto create = [this](int32_t attrId) {
        // The attribute row supplies both the skill id and the level, unlike the plain id lists,
        // which create at level 0.
        if (CSV::CSVSkillAttrConfig::Ptr row = CSV::CSVSkillAttrConfig::Get(attrId)) {
            CreateSkillRuntime(row->iSkillId, row->iSkillLevel);
        }
    };
    create(skillAttrId);
    for (int32_t attrId : subSkillAttrIdList) create(attrId);
}

SkillRuntime* SkillComponent::CreateSkillRuntime(int32_t skillID, int32_t skillLevel) {
    HOTFIX_HOOK(Method::CreateSkillRuntime, SkillRuntime*, this, skillID, skillLevel);
    // Until release() below, the pooled handle owns the runtime, so both early returns give it up
    // without touching the list or the map.
    Pooled<SkillRuntime> skill = TakePooled<SkillRuntime>();
    if (!skill->Init(skillID, skillLevel, *m_Owner)) {
        Log::err(fmt::format("skill {0} level {1} of fighter {2} is not made: its rows are missing", skillID,
                             skillLevel, m_Owner->ConfigID()));
        return nullptr;
    }
    // The map holds one runtime per id. Adding a second to m_SkillList alone would leave it
    // updated and searched but out of reach of GetSkillByID.
    if (m_SkillDic.contains(skillID)) {
        Log::err(fmt::format("skill {0} is given twice to fighter {1}; the first stays", skillID, m_Owner->ConfigID()));
        return nullptr;
    }
    // Ownership passes to m_SkillList, which holds raw pointers; Clear returns them to the pool.
    // The map, m_CastingSkill and the returned pointer only refer to the runtime.
    SkillRuntime* made = skill.release();
    m_SkillList.push_back(made);
    m_SkillDic.emplace(skillID, made);
    return made;
}

void SkillComponent::InitAfterCardModify() {
    HOTFIX_HOOK(Method::InitAfterCardModify, void, this);
    for (SkillRuntime* skill : m_SkillList) skill->InitAfterCardModify();
}

// m_CastingSkill is not reset when a cast ends, so this can still name the last skill cast.
// CheckSkillInCasting asks the skill itself whether the cast is running.
int32_t SkillComponent::CastingSkillID() const { return m_CastingSkill ? m_CastingSkill->SkillID : 0; }

SkillRuntime* SkillComponent::GetSkillByID(int32_t skillID) const {
    auto found = m_SkillDic.find(skillID);
    return found != m_SkillDic.end() ? found->second : nullptr;
}

bool SkillComponent::CheckSkillInCasting() const { return m_CastingSkill && m_CastingSkill->CheckIsCasting(); }

// A self-destructing monster's explosion is by convention its first skill, so the order in which
// Init creates the skills matters here. Without skills it logs and returns 0.
int32_t SkillComponent::GetBoomSkillID() const {
    HOTFIX_HOOK(Method::GetBoomSkillID, int32_t, const_cast<SkillComponent*>(this));
    if (m_SkillList.empty()) {
        Log::err(
            fmt::format("自爆怪至少存在一个技能且自爆技能为第一个 MonsterID= {0} ", m_Owner ? m_Owner->ConfigID() : 0));
        return 0;
    }
    return m_SkillList.front()->SkillID;
}

// Bullet skills fail the type test, so the searches that use this never offer them to the fighter;
// they are cast through BulletUseSkill.
bool SkillComponent::IsReady(const SkillRuntime& skill) {
    return skill.SkillType() == ESkillType::ActiveSkill && !skill.CheckIsCasting() && skill.CheckIsCool();
}

bool SkillComponent::IsSilenced() const {
    BuffComponent* buffs = m_Owner->GetBuffCmp();
    return buffs && buffs->HasCtrlFlag(static_cast<int32_t>(ECtrlFlag::Silence));
}

bool SkillComponent::TryGetValidSkillInfo(int32_t& skillID) const {
    // Cleared ahead of the hook, which is not given the output, so a call that finds nothing
    // leaves 0.
    skillID = 0;
    HOTFIX_HOOK(Method::TryGetValidSkillInfo, bool, const_cast<SkillComponent*>(this));
    for (const SkillRuntime* skill : m_SkillList) {
        if (IsReady(*skill)) {
            skillID = skill->SkillID;
            return true;
        }
    }
    return false;
}

bool SkillComponent::TryGetValidSkillInfoInSkillRange(int32_t& skillID, IFighter*& target, uint32_t attackPrioritySrl,
                                                      uint32_t healPrioritySrl) {
    skillID = 0;
    target = nullptr;
    HOTFIX_HOOK(Method::TryGetValidSkillInfoInSkillRange, bool, this, attackPrioritySrl, healPrioritySrl);
    if (CheckSkillInCasting()) return false;
    for (SkillRuntime* skill : m_SkillList) {
        if (!IsReady(*skill)) continue;
        // The index operator adds an empty entry for a skill that has not searched yet; the block
        // below fills it from the pool.
        Pooled<TargetCache>& cache = m_TargetCacheDic[skill->SkillID];
        if (!cache) {
            cache = TakePooled<TargetCache>();
            // A time far in the past makes the first search run at once. The sums below are done
            // in int64_t, so adding the jitter and the wait to INT32_MIN cannot wrap.
            cache->cacheTime = INT32_MIN;
        }
        const int64_t now = AirShipBattleMgr::Instance().GetBattleDurTime();
        // Drawn anew for each ready skill on each call. After a failed search at 10000, a jitter
        // of 100 puts the next one at 10900 and a jitter of -100 at 10700.
        const int64_t jitter = RandomUtils::RandomRange(-5, 5) * 20;
        const bool alive = cache->IsAlive();
        // Also taken when a cached target has died: its cacheTime is the moment it was found, so a
        // target lost 300 ms after the search still waits out the rest of the 800 ms.
        if (!alive && now < cache->cacheTime + jitter + kFailedSearchTime) return false;
        // A living target is reused without a new range or priority check, so a changed priority
        // serial takes effect only once this time has run out.
        if (alive && now < cache->cacheTime + jitter + kFoundTargetTime) {
            skillID = skill->SkillID;
            target = cache->target;
            return true;
        }
        IFighter* found = nullptr;
        // Stamped before the search so that a failure starts its waiting time too.
        cache->cacheTime = static_cast<int32_t>(now);
        if (TryGetSkillTargetInSkillRange(*skill, found, attackPrioritySrl, healPrioritySrl)) {
            cache->target = found;
            cache->srl = found->Srl();
            skillID = skill->SkillID;
            target = found;
            return true;
        }
        // Forget the old target, so that the next call applies the short failed-search time. The
        // loop then goes on to the next skill.
        cache->target = nullptr;
        cache->srl = 0;
    }
    return false;
}

IFighter* SkillComponent::FindBySrl(const std::vector<IFighter*>& list, uint32_t srl) {
    // Serial 0 means no priority target. It is also the serial of a cleared fighter, so it must
    // not be matched against the list.
    if (srl == 0) return nullptr;
    for (IFighter* fighter : list) {
        if (fighter->Srl() == srl) return fighter;
    }
    return nullptr;
}

bool SkillComponent::FindByRule(engine::Vector2 pos, const SkillRuntime& skill, IFighter*& target) const {
    // The candidates are whatever the calling search left in m_FightersInView, so the list must be
    // filled, and for friends thinned out, before this call.
    const std::vector<IFighter*>& candidates = m_FightersInView->List();
    switch (skill.SkillAttrData().FindTargetType) {
        case ESkillFindType::Random: return SkillUtil::FindRandomTarget(skill, candidates, target);
        case ESkillFindType::MinDistance: return SkillUtil::FindMinDisTarget(pos, skill, candidates, target);
        case ESkillFindType::HasShieldMinDistance:
            return SkillUtil::FindMinDisHasShieldTarget(pos, skill, candidates, target);
    }
    // A find type outside the three cases yields no target rather than an error.
    return false;
}

// Thins out the friend candidates: the excluded serial goes, and for heal skills so do ships at
// full health. Fighters that are not ships stay whatever their health.
void SkillComponent::DropCandidates(uint32_t excludedSrl, bool dropFullShips) {
    // Walks backwards because RemoveAt moves the later entries down; going forwards would skip the
    // one after each removal.
    for (int32_t i = m_FightersInView->Count() - 1; i >= 0; --i) {
        IFighter* fighter = (*m_FightersInView)[i];
        const auto* ship = dynamic_cast<const IAirShipFighter*>(fighter);
        if (fighter->Srl() == excludedSrl || (dropFullShips && ship && ship->HP() == ship->MaxHp())) {
            m_FightersInView->RemoveAt(i);
        }
    }
}

// Collects the owner's fighters in view for the skill's relation and types, then tries the
// priority serial before the find rule. A priority target that is not among the candidates is
// ignored, so it can never pull a skill outside the view or onto a wrong type.
bool SkillComponent::TryGetSkillTargetInSkillRange(const SkillRuntime& skill, IFighter*& target,
                                                   uint32_t attackPrioritySrl, uint32_t healPrioritySrl) {
    target = nullptr;
    HOTFIX_HOOK(Method::TryGetSkillTargetInSkillRange, bool, this, const_cast<SkillRuntime*>(&skill), attackPrioritySrl,
                healPrioritySrl);
    m_FightersInView->Clear();
    const ERelationType relation = skill.SkillAttrData().RelationType;
    m_Owner->GetFightersInView(relation, TargetTypesOf(skill), *m_FightersInView);
    const auto* turret = dynamic_cast<const ICannonFighter*>(m_Owner);
    switch (relation) {
        case ERelationType::Enemy:
            if ((target = FindBySrl(m_FightersInView->List(), attackPrioritySrl))) return true;
            return FindByRule(m_Owner->Pos(), skill, target);
        case ERelationType::Friend:
            // A turret leaves out the ship it belongs to, other owners leave out themselves. This
            // runs before the priority lookup, so a heal priority at full health is passed over as
            // well.
            DropCandidates(turret ? turret->AirShipSrl() : m_Owner->Srl(), skill.IsHealSkill());
            if ((target = FindBySrl(m_FightersInView->List(), healPrioritySrl))) return true;
            return FindByRule(m_Owner->Pos(), skill, target);
        case ERelationType::Self:
            // For a turret, Self means its ship, looked up by serial, and not the turret.
            if (turret) {
                FighterLogicColletion* registry = Registry();
                target = registry ? registry->GetAirShipBySrl(turret->AirShipSrl()) : nullptr;
            } else {
                target = m_Owner;
            }
            return true;
        default:
            throw ArgumentException(
                fmt::format("skill {0} has the target relation {1}", skill.SkillID, static_cast<int32_t>(relation)));
    }
}

// Asks the reverse question: the target is given, and the first ready skill whose faction and
// range fit it is returned. Target types and find rules are not consulted.
bool SkillComponent::TryGetValidSkillByTarget(const IFighter& target, int32_t& skillID) const {
    skillID = 0;
    HOTFIX_HOOK(Method::TryGetValidSkillByTarget, bool, const_cast<SkillComponent*>(this),
                const_cast<IFighter*>(&target));
    if (CheckSkillInCasting()) return false;
    for (const SkillRuntime* skill : m_SkillList) {
        const EFactionType faction =
            RelationManager::CalFaction(m_Owner->FactionType(), skill->SkillAttrData().RelationType);
        if (!IsReady(*skill)) continue;
        // The owner itself needs no range check.
        if (faction == EFactionType::Self && &target == m_Owner) {
            skillID = skill->SkillID;
            return true;
        }
        if (target.FactionType() != faction) continue;
        // Compares squared lengths to spare the square root; a target exactly at the range still
        // counts. At range 500 the limit is 250000, so an offset of (300, 400) passes.
        if ((target.Pos() - m_Owner->Pos()).sqrMagnitude() > AttackRangeSquared(*skill)) continue;
        skillID = skill->SkillID;
        return true;
    }
    return false;
}

// Finds the nearest fighter that a cooled-down skill could concern, no closer than minDisLimit. It
// names no skill, and the range of the skills is not checked, only the owner's view.
bool SkillComponent::TryGetSkillTargetInViewRange(IFighter*& target, float minDisLimit) {
    target = nullptr;
    HOTFIX_HOOK(Method::TryGetSkillTargetInViewRange, bool, this, minDisLimit);
    m_FightersInView->Clear();
    m_FighterHashSet.clear();
    for (const SkillRuntime* skill : m_SkillList) {
        if (skill->CheckIsCool()) {
            // The list is not cleared between skills, so the candidates of all cooled-down skills
            // add up in it.
            m_Owner->GetFightersInView(skill->SkillAttrData().RelationType, TargetTypesOf(*skill), *m_FightersInView);
        }
    }
    const float minDistance = minDisLimit * minDisLimit;
    float best = 0;
    for (IFighter* fighter : m_FightersInView->List()) {
        // Two skills with the same relation can list the same fighter twice; the set lets each be
        // measured once.
        if (!m_FighterHashSet.insert(fighter).second) continue;
        const float distance = (fighter->Pos() - m_Owner->Pos()).sqrMagnitude();
        if (distance < minDistance) continue;
        // The null test accepts the first candidate, since best starts at 0 and no distance is
        // below it. On a tie the earlier one stays.
        if (target == nullptr || distance < best) {
            best = distance;
            target = fighter;
        }
    }
    return target != nullptr;
}

void SkillComponent::HoldStillWhileCasting(const SkillRuntime& skill) {
    if (!skill.SkillAttrData().IsLimitMove) return;
    BuffComponent* buffs = m_Owner->GetBuffCmp();
    if (!buffs) return;
    if (Buff* buff = buffs->AddBuff(kLimitMoveBuffID, nullptr)) {
        // The buff is shared by all move-limiting skills, so its duration is replaced with this
        // skill's LimitTime.
        buff->ModifyDuration(skill.LimitTime());
    }
}

// Silence and a running cast refuse the call. The cool-down is not asked, so a caller that cares
// must pick the skill through one of the searches.
bool SkillComponent::UseSkillByID(int32_t skillID, uint32_t targetSrl) {
    HOTFIX_HOOK(Method::UseSkillByID, bool, this, skillID, targetSrl);
    if (IsSilenced() || CheckSkillInCasting()) return false;
    SkillRuntime* skill = GetSkillByID(skillID);
    if (!skill) {
        Log::err(fmt::format("尝试释放不存在的技能 SkillID={0}", skillID));
        return false;
    }
    m_CastingSkill = skill;
    // Zero position and direction and a zero black serial are passed, as this cast comes from the
    // fighter and not from a bullet event.
    skill->Cast(m_Owner, targetSrl, engine::Vector2{}, engine::Vector2{}, 0);
    HoldStillWhileCasting(*skill);
    return true;
}

bool SkillComponent::MayAutoCast() const {
    return !CheckSkillInCasting() && m_Owner->FighterType() == EFighterType::SuperWeapon && !IsSilenced();
}

// On success targets holds BulletNum entries, one per bullet, in the order in which
// SkillRuntime::CreateBullets reads them.
bool SkillComponent::SelectTargets(const SkillRuntime& skill, std::vector<IFighter*>& targets) {
    m_FightersInView->Clear();
    const EFactionType faction =
        RelationManager::CalFaction(m_Owner->FactionType(), skill.SkillAttrData().RelationType);
    FighterLogicColletion* registry = Registry();
    if (!registry) return false;
    // For a super weapon, Self is the ship it follows. If the weapon info or the ship is missing,
    // the list stays empty and the call returns false below.
    if (faction == EFactionType::Self) {
        const auto* weapon = dynamic_cast<const ISuperWeaponFighter*>(m_Owner);
        const SuperWeaponInfo* info = weapon ? weapon->GetSuperWeaponInfo() : nullptr;
        if (IFighter* ship = info ? registry->GetAirShipBySrl(info->FollowShipClientSrl()) : nullptr) {
            m_FightersInView->Add(ship);
        }
    } else {
        registry->GetFightersInRangeByType(m_Owner->Pos(), static_cast<float>(skill.AttackRange()), faction,
                                           TargetTypesOf(skill), *m_FightersInView, true);
    }
    const int32_t count = m_FightersInView->Count();
    if (count == 0) return false;
    const int32_t bulletNum = skill.SkillAttrData().BulletNum;
    targets.clear();
    for (int32_t i = 0; i < bulletNum; ++i) {
        // With fewer candidates than bullets the list wraps round: 5 bullets on 2 targets take 0,
        // 1, 0, 1, 0. With 2 bullets on 5 targets only the first two are used.
        targets.push_back((*m_FightersInView)[bulletNum < count ? i : i % count]);
    }
    return true;
}

void SkillComponent::CastAtTargets(SkillRuntime& skill, const std::vector<IFighter*>& targets) {
    m_CastingSkill = &skill;
    skill.Cast(m_Owner, targets, engine::Vector2{}, engine::Vector2{});
    HoldStillWhileCasting(skill);
}

bool SkillComponent::UseSkillByIDAutoSelectTarget(int32_t skillID) {
    HOTFIX_HOOK(Method::UseSkillByIDAutoSelectTarget, bool, this, skillID);
    if (!MayAutoCast()) return false;
    SkillRuntime* skill = GetSkillByID(skillID);
    std::vector<IFighter*> targets;
    if (!skill || !SelectTargets(*skill, targets)) return false;
    CastAtTargets(*skill, targets);
    return true;
}

bool SkillComponent::SuperWeaponAutoUseSkill() {
    HOTFIX_HOOK(Method::SuperWeaponAutoUseSkill, bool, this);
    if (!MayAutoCast()) return false;
    // Only the first ready skill gets a target search; if it has no candidate the call ends, and
    // later skills wait.
    for (SkillRuntime* skill : m_SkillList) {
        if (!IsReady(*skill)) continue;
        std::vector<IFighter*> targets;
        if (!SelectTargets(*skill, targets)) return false;
        CastAtTargets(*skill, targets);
        return true;
    }
    return false;
}

void SkillComponent::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    // Each skill is updated on every call, whether or not it is being cast, because this is what
    // runs its cool-down and reload.
    for (SkillRuntime* skill : m_SkillList) skill->Update(deltaTime);
}

void SkillComponent::ClearOnSnap() {
    HOTFIX_HOOK(Method::ClearOnSnap, void, this);
    // With its entry gone, a skill searches at once the next time it is asked, instead of waiting
    // out the old times.
    m_TargetCacheDic.Clear();
}

void SkillComponent::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // The runtimes go back to the pool before the list and the map drop their pointers; afterwards
    // nothing here may still refer to them, hence the reset of m_CastingSkill below.
    for (SkillRuntime* skill : m_SkillList) ReturnToClassPool{}(skill);
    m_SkillList.clear();
    m_SkillDic.clear();
    m_FightersInView.reset();
    m_FighterHashSet.clear();
    m_Owner = nullptr;
    m_CastingSkill = nullptr;
    m_TargetCacheDic.Clear();
}

}  // namespace game

namespace game {

// ChildSkillTargetType picks the serial to cast at: 1 takes the given one unchecked, 2 keeps it
// while it is registered and otherwise searches like 3, and other values cast at serial 0.
void SkillComponent::BulletUseSkill(IFighter* bullet, int32_t skillID, uint32_t targetSrl, engine::Vector2 initPos,
                                    engine::Vector2 initDir, uint32_t blackSrl) {
    HOTFIX_HOOK(Method::BulletUseSkill, void, this, bullet, skillID, targetSrl, initPos, initDir, blackSrl);
    SkillRuntime* skill = GetSkillByID(skillID);
    auto* bulletLogic = dynamic_cast<BulletLogic*>(bullet);
    if (!skill || !bulletLogic) return;
    uint32_t castSrl = 0;
    FighterLogicColletion* registry = Registry();
    IFighter* found = nullptr;
    switch (skill->ChildSkillTargetType()) {
        case 1: castSrl = targetSrl; break;
        case 2:
            if (registry && registry->TryGetFighter(targetSrl, found)) {
                castSrl = targetSrl;
                break;
            }
            [[fallthrough]];
        case 3:
            // The owner's current priorities are copied to the bullet first, because the search
            // below reads them back from it.
            bulletLogic->SetAttackPriorityTargetSrl(m_Owner->AttackPriorityTargetSrl());
            bulletLogic->SetHealTargetPrioritySrl(m_Owner->HealTargetPrioritySrl());
            // If the search around the bullet finds nobody, the given serial is used after all,
            // even when case 2 has just failed to find it.
            castSrl = TryGetBulletTargetInSkillAttackRange(*bulletLogic, *skill, found,
                                                           bulletLogic->AttackPriorityTargetSrl(),
                                                           bulletLogic->HealTargetPrioritySrl())
                          ? found->Srl()
                          : targetSrl;
            break;
        default: break;
    }
    skill->Cast(bullet, castSrl, initPos, initDir, blackSrl);
}

bool SkillComponent::TryGetBulletTargetInSkillAttackRange(BulletLogic& bullet, const SkillRuntime& skill,
                                                          IFighter*& target, uint32_t attackPrioritySrl,
                                                          uint32_t healPrioritySrl) {
    target = nullptr;
    HOTFIX_HOOK(Method::TryGetBulletTargetInSkillAttackRange, bool, this, &bullet, const_cast<SkillRuntime*>(&skill),
                attackPrioritySrl, healPrioritySrl);
    m_FightersInView->Clear();
    const ERelationType relation = skill.SkillAttrData().RelationType;
    const EFactionType faction = RelationManager::CalFaction(bullet.FactionType(), relation);
    if (FighterLogicColletion* registry = Registry()) {
        // 180 degrees to each side make the full circle, so the bullet's direction does not narrow
        // the search.
        const Sector around(bullet.Pos(), bullet.Dir(), static_cast<float>(skill.AttackRange()), 180, 180);
        registry->GetFightersInSectorByTypes(around, TargetTypesOf(skill), faction, *m_FightersInView);
    }
    switch (relation) {
        case ERelationType::Friend:
            // Leaves out the bullet itself; the fighter that fired it can remain a candidate.
            DropCandidates(bullet.Srl(), skill.IsHealSkill());
            if ((target = FindBySrl(m_FightersInView->List(), healPrioritySrl))) return true;
            return FindByRule(bullet.Pos(), skill, target);
        case ERelationType::Enemy:
            if ((target = FindBySrl(m_FightersInView->List(), attackPrioritySrl))) return true;
            return FindByRule(bullet.Pos(), skill, target);
        // Self has no meaning for this search and throws like an unknown relation, so child skills
        // of type 3 need Friend or Enemy.
        default:
            throw ArgumentException(fmt::format("bullet skill {0} has the target relation {1}", skill.SkillID,
                                                static_cast<int32_t>(relation)));
    }
}

}  // namespace game
