/*
 * Drives a cannon through a loop of states: find a target, turn towards it, use the skill, and
 * search again once nothing is being cast. A state hands its choice to the next through a setter
 * before ChangeState, because the next Enter reads those values and the turn state's Exit wipes
 * its own. The turn state keeps its target as a serial and looks it up again at each step, so a
 * fighter that has gone shows up as null.
 */
#include "battle/units/CannonAIFSMMgr.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/units/CannonLogic.h"
#include "battle/units/CannonMethodNumbers.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

FighterLogicColletion* Registry() { return AirShipBattleMgr::Instance().GetFighterLogicCollection(); }

IFighter* Registered(uint32_t srl) {
    FighterLogicColletion* registry = Registry();
    IFighter* fighter = nullptr;
    return registry && registry->TryGetFighter(srl, fighter) ? fighter : nullptr;
}

// The unit bearing from the turret to the fighter; (0, 0) when they nearly coincide.
engine::Vector2 BearingTo(const IFighter& from, const IFighter& to) {
    const engine::Vector2 offset = to.Pos() - from.Pos();
    const float length = offset.magnitude();
    // An offset of (3, 4) has length 5 and gives (0.6, 0.8); a length near 0 is not divided by.
    return length > 0.00001f ? engine::Vector2{offset.x / length, offset.y / length} : engine::Vector2{};
}

engine::Quaternion RotationTo(engine::Vector2 dir) {
    return engine::Quaternion::FromToRotation(engine::Vector3::up(), engine::Vector3{dir.x, dir.y, 0});
}

}  // namespace

void CannonAIFSMMgr::RegisterStates(IFighter* owner) {
    // The static casts on GetState in the states below rely on these pairs of name and type, so a
    // name must keep its state class.
    HOTFIX_HOOK(methods::CannonAIFSMMgr::RegisterStates, void, this, owner);
    AddPooledState<CannonFindTargetFSM>(kFindTarget, owner);
    AddPooledState<CannonTurnFSM>(kTurn, owner);
    AddPooledState<CannonUseSkillFSM>(kUseSkill, owner);
    AddPooledState<CannonNotAllowedAttackFsm>(kNotAllowedAttack, owner);
}

const std::string& CannonAIFSMMgr::CurStateName() const {
    // Static because a reference is returned and the string must outlive the call.
    static const std::string none;
    return m_CurState ? m_CurState->StateName : none;
}

void CannonFindTargetFSM::Enter() {
    HOTFIX_HOOK(methods::CannonFindTargetFSM::Enter, void, this);
    auto& cannon = static_cast<CannonLogic&>(*m_Owner);
    // Looked up once and kept until Clear. A failed lookup leaves null and is tried again at the
    // next Enter; until then both priority serials are 0.
    if (m_AirShipLogic == nullptr) {
        IFighter* ship = Registered(cannon.AirShipSrl());
        m_AirShipLogic = dynamic_cast<IAirShipFighter*>(ship) ? ship : nullptr;
    }
    // Set when a skill could not be used. Searching at once could pick the same skill again and,
    // for a cannon that does not turn, run round the states without a tick passing.
    if (m_SearchFromNextUpdate) {
        m_SearchFromNextUpdate = false;
        return;
    }
    FindTarget();
}

void CannonFindTargetFSM::Update(int32_t) {
    HOTFIX_HOOK(methods::CannonFindTargetFSM::Update, void, this);
    FindTarget();
}

void CannonFindTargetFSM::FindTarget() {
    const uint32_t attackPrioritySrl = m_AirShipLogic ? m_AirShipLogic->AttackPriorityTargetSrl() : 0;
    const uint32_t healPrioritySrl = m_AirShipLogic ? m_AirShipLogic->HealTargetPrioritySrl() : 0;
    int32_t skillID = 0;
    IFighter* target = nullptr;
    auto* skills = static_cast<CannonLogic&>(*m_Owner).GetSkillCmp();
    if (!skills->TryGetValidSkillInfoInSkillRange(skillID, target, attackPrioritySrl, healPrioritySrl)) return;
    auto* turn = static_cast<CannonTurnFSM*>(m_StateManager->GetState(CannonAIFSMMgr::kTurn));
    turn->SetTarget(skillID, target->Srl());
    m_StateManager->ChangeState(CannonAIFSMMgr::kTurn);
}

void CannonFindTargetFSM::Clear() {
    AIFSMBase::Clear();
    // Dropped so that a reused state looks up the ship of its new cannon.
    m_AirShipLogic = nullptr;
    m_SearchFromNextUpdate = false;
}

void CannonTurnFSM::SetTarget(int32_t skillID, uint32_t targetSrl) {
    m_SkillID = skillID;
    m_SkillTargetSrl = targetSrl;
}

CannonLogic& CannonTurnFSM::Cannon() const { return static_cast<CannonLogic&>(*m_Owner); }

IFighter* CannonTurnFSM::Target() const { return Registered(m_SkillTargetSrl); }

void CannonTurnFSM::Enter() {
    HOTFIX_HOOK(methods::CannonTurnFSM::Enter, void, this);
    m_CurTime = 0;
    IFighter* target = Target();
    if (!target) {
        m_StateManager->ChangeState(CannonAIFSMMgr::kFindTarget);
        return;
    }
    const float rotateSpeed = Cannon().RotateSpeed();
    // A cannon with no rotation speed uses its skill without turning, which also keeps a zero
    // speed out of the division below.
    if (rotateSpeed <= 0) {
        ChangeState2UseSkill(*target);
        return;
    }
    m_StartRotate = RotationTo(Cannon().Dir());
    m_EndRotate = RotationTo(target->Pos() - Cannon().Pos());
    const float angle = engine::Quaternion::Angle(m_StartRotate, m_EndRotate);
    // Degrees over degrees per second, times 1000, gives milliseconds: 90 degrees at speed 45 take
    // 2000. An angle near 0 gives 0, and the first Update finishes the turn.
    m_Duration = engine::Mathf::FloorToInt(angle / rotateSpeed * 1000.0f);
}

void CannonTurnFSM::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::CannonTurnFSM::Update, void, this, deltaTime);
    m_CurTime += deltaTime;
    IFighter* target = Target();
    if (!target) {
        m_StateManager->ChangeState(CannonAIFSMMgr::kFindTarget);
        return;
    }
    // Passing this test also means m_Duration is above 0. At 500 of 2000, t is 0.25. m_EndRotate
    // is fixed at Enter, so a moving target is not tracked during the turn.
    if (m_CurTime < m_Duration) {
        const float t = static_cast<float>(m_CurTime) / static_cast<float>(m_Duration);
        const engine::Vector3 dir = engine::Quaternion::Lerp(m_StartRotate, m_EndRotate, t) * engine::Vector3::up();
        Cannon().ChangeDir(dir.x, dir.y);
        return;
    }
    // The fresh bearing makes up for the target's movement since Enter.
    const engine::Vector2 bearing = BearingTo(Cannon(), *target);
    Cannon().ChangeDir(bearing.x, bearing.y);
    ChangeState2UseSkill(*target);
}

void CannonTurnFSM::ChangeState2UseSkill(IFighter& target) {
    FighterLogicColletion* registry = Registry();
    // Without a registry the attack counts as allowed. On the barred path the chosen skill and
    // target are not handed on, and Exit drops them.
    if (registry && !registry->GetNomalAttack(Cannon().AirShipSrl())) {
        m_StateManager->ChangeState(CannonAIFSMMgr::kNotAllowedAttack);
        return;
    }
    auto* useSkill = static_cast<CannonUseSkillFSM*>(m_StateManager->GetState(CannonAIFSMMgr::kUseSkill));
    useSkill->SetSkill(m_SkillID, &target);
    m_StateManager->ChangeState(CannonAIFSMMgr::kUseSkill);
}

void CannonTurnFSM::Exit() {
    m_SkillTargetSrl = 0;
    m_SkillID = 0;
}

void CannonUseSkillFSM::SetSkill(int32_t skillID, IFighter* target) {
    m_SkillID = skillID;
    m_SkillTarget = target;
}

engine::Delegate<void(uint32_t, uint32_t)> CannonUseSkillFSM::TargetChangedHandler() {
    return ENGINE_DELEGATE(this, &CannonUseSkillFSM::OnBulletTargetChanged);
}

void CannonUseSkillFSM::Enter() {
    HOTFIX_HOOK(methods::CannonUseSkillFSM::Enter, void, this);
    auto& cannon = static_cast<CannonLogic&>(*m_Owner);
    if (!cannon.GetSkillCmp()->UseSkillByID(m_SkillID, m_SkillTarget ? m_SkillTarget->Srl() : 0)) {
        static_cast<CannonFindTargetFSM*>(m_StateManager->GetState(CannonAIFSMMgr::kFindTarget))
            ->SearchFromNextUpdate();
    }
    // Has to come before CheckCasting, which may leave the state at once: Exit would then run too
    // early to unregister the handler, and it would stay on.
    GameEventCenter::Instance().RegisterEvent(GameEventID::BulletTargetChanged, TargetChangedHandler());
    CheckCasting();
}

void CannonUseSkillFSM::Update(int32_t) {
    HOTFIX_HOOK(methods::CannonUseSkillFSM::Update, void, this);
    CheckCasting();
}

void CannonUseSkillFSM::CheckCasting() {
    if (!static_cast<CannonLogic&>(*m_Owner).GetSkillCmp()->CheckSkillInCasting()) {
        m_StateManager->ChangeState(CannonAIFSMMgr::kFindTarget);
    }
}

void CannonUseSkillFSM::OnBulletTargetChanged(uint32_t ownerSrl, uint32_t targetSrl) {
    auto& cannon = static_cast<CannonLogic&>(*m_Owner);
    // Changes reported for another owner must not turn this cannon.
    if (ownerSrl != cannon.Srl()) return;
    if (IFighter* target = Registered(targetSrl)) {
        const engine::Vector2 bearing = BearingTo(cannon, *target);
        cannon.ChangeDir(bearing.x, bearing.y);
    }
}

void CannonUseSkillFSM::Exit() {
    m_SkillID = 0;
    m_SkillTarget = nullptr;
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::BulletTargetChanged, TargetChangedHandler());
}

void CannonUseSkillFSM::Clear() {
    AIFSMBase::Clear();
    // Covers a state cleared while still active, without Exit having run.
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::BulletTargetChanged, TargetChangedHandler());
}

}  // namespace game
