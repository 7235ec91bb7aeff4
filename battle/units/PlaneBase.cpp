/*
 * Carries the behaviour that both plane forms share: set-up from the config row, position and
 * facing, flight time, target checks and speed changes. Init fills the form step by step, Update
 * then drives skills, state machine and flight timer, and Clear readies the form for its next use.
 * The timer only marks the form as Landing; the running state notices the mark and makes the
 * actual switch. Targets are kept as serials and looked up in the fighter registry on each use.
 */
#include "battle/units/PlaneBase.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/EShapeType.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/RelationManager.h"
#include "battle/core/ShapeBase.h"
#include "battle/core/SkillLevel.h"
#include "battle/units/HangarLogic.h"
#include "battle/units/PlaneData.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneMethodNumbers.h"
#include "battle/weapons/BuffComponent.h"
#include "battle/weapons/ECtrlFlag.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::PlaneBase;

// Fetched anew on each call and possibly null, so the callers test it before use.
FighterLogicColletion* Registry() { return AirShipBattleMgr::Instance().GetFighterLogicCollection(); }

}  // namespace

// The order matters. The three pointers and values come first because later steps read them, and
// InitConfig must run before the speeds, shape, behaviour row and skills, which are taken from
// m_Config.
void PlaneBase::Init(PlaneLogic* planeLogic, game::PlaneData* planeData, EFactionType factionType) {
    HOTFIX_HOOK(Method::Init, void, this, planeLogic, planeData, factionType);
    m_PlaneLogic = planeLogic;
    m_PlaneData = planeData;
    m_FactionType = factionType;
    InitConfig();
    InitSpeed();
    InitShape();
    InitMovePathAndDir();
    InitAiParam();
    InitFsm();
    InitSkillCom();
}

void PlaneBase::InitSpeed() {
    HOTFIX_HOOK(Method::InitSpeed, void, this);
    // Without a config row the form gets speed 0 instead of failing. The m_Init values stay
    // untouched during the flight, as RecoverMoveSpeed copies them back.
    m_InitSpeed = m_Config ? m_Config->fSpeed : 0.0f;
    m_InitOutSpeed = m_Config ? m_Config->fOutSpeed : 0.0f;
    m_Speed = m_InitSpeed;
    m_OutSpeed = m_InitOutSpeed;
}

void PlaneBase::InitShape() {
    HOTFIX_HOOK(Method::InitShape, void, this);
    // The old shape goes first, so a missing row leaves no shape at all; SetPos and SetDir allow
    // for that.
    m_Shape.reset();
    if (!m_Config) return;
    m_Shape.reset(ShapeBase::Create(static_cast<EShapeType>(m_Config->iShape), m_Pos, m_Dir,
                                    m_Config->fListShapeParam.value_or(std::vector<float>{}), true));
}

void PlaneBase::InitMovePathAndDir() {
    HOTFIX_HOOK(Method::InitMovePathAndDir, void, this);
    m_MovePath = TakePooled<PlaneMove>();
    m_MovePath->Init(this);
    m_DirChange = TakePooled<PlaneDirChange>();
    m_DirChange->Init(this);
}

void PlaneBase::InitAiParam() {
    HOTFIX_HOOK(Method::InitAiParam, void, this);
    // A missing behaviour row is logged but does not stop the set-up. Later readers of m_AiConfig
    // must allow for null, as GetFightersInView does.
    m_AiConfig = m_Config ? CSV::CSVMechaBehaviorArgsConfig::Get(m_Config->iAI) : nullptr;
    if (m_Config && !m_AiConfig) {
        Log::err(fmt::format("CSVMechaBehaviorArgsConfig has no row {0} (mecha {1})", m_Config->iAI, m_ConfigID));
    }
    // The region is created even without a row, because the patrolling states call it with no null
    // check.
    m_PatrolRegion = TakePooled<game::PatrolRegion>();
    const std::vector<std::string>* corners =
        m_AiConfig && m_AiConfig->sListPatrol ? &*m_AiConfig->sListPatrol : nullptr;
    // Entries 0 and 1 are both read below, so a list with a single corner counts as having none,
    // and both corners then fall back to "0#0". Entries beyond the second are ignored.
    const bool hasCorners = corners != nullptr && corners->size() >= 2;
    if (m_AiConfig && !hasCorners) {
        Log::err(fmt::format("CSVMechaBehaviorArgsConfig row {0} has no two patrol corners", m_AiConfig->iID));
    }
    m_PatrolRegion->Init(hasCorners ? (*corners)[0] : "0#0", hasCorners ? (*corners)[1] : "0#0");
}

void PlaneBase::InitSkillCom() {
    HOTFIX_HOOK(Method::InitSkillCom, void, this);
    std::vector<SkillLevel> skills;
    const MechaAttrData* numbers = m_PlaneData ? m_PlaneData->MechaAttrData() : nullptr;
    if (m_Config && m_Config->iListSkill) {
        for (int32_t skillID : *m_Config->iListSkill) {
            // Skills keep the order of the config row; without attribute data each one gets level
            // 0.
            skills.push_back({skillID, numbers ? numbers->GetSkillLevel(skillID) : 0});
        }
    }
    m_SkillCmp = TakePooled<SkillComponent>();
    m_SkillCmp->Init(m_PlaneLogic, &skills);
    m_SkillCmp->InitAfterCardModify();
}

void PlaneBase::SetHanger(game::HangarLogic* hangar, bool isResetPos) {
    HOTFIX_HOOK(Method::SetHanger, void, this, hangar, isResetPos);
    // Stored before InitPosDir runs, so that the form's override can already place itself by the
    // new hangar. Without isResetPos the form stays where it is.
    m_Hangar = hangar;
    if (isResetPos) {
        InitPosDir();
    }
}

std::optional<int32_t> PlaneBase::HangarId() const {
    return m_Hangar != nullptr ? std::optional<int32_t>(m_Hangar->HangarId) : std::nullopt;
}

// The position is held by the form, its shape and the plane, so moving through this method keeps
// them equal. The registry is told last, when the others already have the new position. The plane
// pointer is used unchecked: call this only between Init and Clear.
void PlaneBase::SetPos(float x, float y) {
    HOTFIX_HOOK(Method::SetPos, void, this, x, y);
    m_Pos = {x, y};
    if (m_Shape) m_Shape->SetPos(m_Pos);
    m_PlaneLogic->SetPos(x, y);
    if (FighterLogicColletion* registry = Registry()) registry->OnFighterMoveOrRotate(m_PlaneLogic);
}

void PlaneBase::SetDir(float x, float y) {
    HOTFIX_HOOK(Method::SetDir, void, this, x, y);
    m_Dir = {x, y};
    if (m_Shape) m_Shape->SetDir(m_Dir);
    m_PlaneLogic->SetDir(x, y);
    if (FighterLogicColletion* registry = Registry()) registry->OnFighterMoveOrRotate(m_PlaneLogic);
}

void PlaneBase::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    if (m_SkillCmp) m_SkillCmp->Update(deltaTime);
    // The machine runs before the flight timer, so a Landing mark set by the timer is acted on by
    // the states in the next Update at the earliest.
    if (m_Fsm) m_Fsm->Update(deltaTime);
    UpdateLastingCd(deltaTime);
}

void PlaneBase::UpdateLastingCd(int32_t deltaTime) {
    HOTFIX_HOOK(Method::UpdateLastingCd, void, this, deltaTime);
    const MechaAttrData* numbers = m_PlaneData ? m_PlaneData->MechaAttrData() : nullptr;
    // A LastTime of -1 means no time limit. Time counts only in the Fly state, so take-off and
    // landing do not shorten the flight.
    if (numbers == nullptr || numbers->LastTime() == -1 || m_PlaneState != EPlaneState::Fly) {
        return;
    }
    m_lastingCd += deltaTime;
    // With a LastTime of 3000 and steps of 1000, the third step in Fly reaches the limit and
    // starts the landing. If the flight ends some other way after 2000, that time is kept and the
    // next flight has only 1000 left, unless Clear runs in between.
    if (m_lastingCd >= numbers->LastTime()) {
        m_PlaneState = EPlaneState::Landing;
        m_lastingCd = 0;
    }
}

void PlaneBase::SetPlaneState(EPlaneState state) {
    HOTFIX_HOOK(Method::SetPlaneState, void, this, state);
    m_PlaneState = state;
    if (state == EPlaneState::Destroy && m_PlaneData && m_PlaneData->MechaAttrData()) {
        m_PlaneData->MechaAttrData()->ResetHp();
    }
}

// Resolving the serial on each call means that a target which has left the registry gives null
// instead of a stale pointer. Callers should not keep the result across steps.
IFighter* PlaneBase::GetAttackTarget() const {
    HOTFIX_HOOK(Method::GetAttackTarget, IFighter*, const_cast<PlaneBase*>(this));
    IFighter* target = nullptr;
    FighterLogicColletion* registry = Registry();
    return registry != nullptr && registry->TryGetFighter(AttackTargetSrl, target) ? target : nullptr;
}

bool PlaneBase::CheckTargetSrlIsExist() const {
    HOTFIX_HOOK(Method::CheckTargetSrlIsExist, bool, const_cast<PlaneBase*>(this));
    const IFighter* target = GetAttackTarget();
    if (target == nullptr) {
        return false;
    }
    const BuffComponent* buffs = target->GetBuffCmp();
    // A stealthed target counts as lost even though it is still registered, which sends a pursuit
    // back to patrol. A target without a buff component passes this test.
    if (buffs != nullptr && buffs->HasCtrlFlag(static_cast<int32_t>(ECtrlFlag::Stealth))) {
        return false;
    }
    return target->IsExist();
}

bool PlaneBase::CheckIsCanMove() const {
    HOTFIX_HOOK(Method::CheckIsCanMove, bool, const_cast<PlaneBase*>(this));
    const BuffComponent* buffs = m_PlaneLogic != nullptr ? m_PlaneLogic->GetBuffCmp() : nullptr;
    // No plane or no buff component means that nothing restrains the form, so it may move.
    return buffs == nullptr || !buffs->HasCtrlFlag(static_cast<int32_t>(ECtrlFlag::LimitMove));
}

void PlaneBase::GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                                  ListRecycle<IFighter*>& resultList) const {
    HOTFIX_HOOK(Method::GetFightersInView, void, const_cast<PlaneBase*>(this), relationType, fighterTypes, resultList);
    FighterLogicColletion* registry = Registry();
    // On this early return resultList is left as the caller passed it.
    if (registry == nullptr || !m_AiConfig) {
        return;
    }
    // The relation is relative to this form, so it is first turned into a faction value using the
    // form's own faction. The search is centred on the form, with the behaviour row's view range
    // as its radius.
    registry->GetFightersInRangeByType(m_Pos, m_AiConfig->fViewRange,
                                       RelationManager::CalFaction(m_FactionType, relationType), fighterTypes,
                                       resultList, true);
}

void PlaneBase::ReduceMoveSpeedByPct(int32_t pct) {
    HOTFIX_HOOK(Method::ReduceMoveSpeedByPct, void, this, pct);
    // A pct of 20 gives the factor 0.8, so a speed of 10 becomes 8, and a second call with 20
    // makes it 6.4, not 6. At 100 both speeds become 0, and only RecoverMoveSpeed or a new Init
    // brings them back.
    const float factor = static_cast<float>(pct) * -0.01f + 1.0f;
    m_Speed *= factor;
    m_OutSpeed *= factor;
}

void PlaneBase::RecoverMoveSpeed() {
    HOTFIX_HOOK(Method::RecoverMoveSpeed, void, this);
    // Undoes the reductions together; a single one cannot be taken back while others stay.
    m_Speed = m_InitSpeed;
    m_OutSpeed = m_InitOutSpeed;
}

void PlaneBase::Exit() {
    HOTFIX_HOOK(Method::Exit, void, this);
    // The machine is stopped but kept, so the form can be entered again; Clear is what gives it
    // up.
    if (m_Fsm) m_Fsm->Stop();
}

engine::Vector2 PlaneBase::CannonDir() const {
    HOTFIX_HOOK(Method::CannonDir, engine::Vector2, const_cast<PlaneBase*>(this));
    // A form that does not override this reports the zero vector, not its own facing. GetBarrelPos
    // does likewise.
    return engine::Vector2::zero();
}

engine::Vector2 PlaneBase::GetBarrelPos() const {
    HOTFIX_HOOK(Method::GetBarrelPos, engine::Vector2, const_cast<PlaneBase*>(this));
    return engine::Vector2::zero();
}

void PlaneBase::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // The owned parts go back before the plane pointer is dropped, since they were initialised
    // with this form or its plane. The speeds need no reset here because InitSpeed overwrites
    // them.
    m_Shape.reset();
    m_MovePath.reset();
    m_DirChange.reset();
    m_PatrolRegion.reset();
    m_SkillCmp.reset();
    // The states hold the plane: the machine goes back now rather than at the next Init.
    m_Fsm.reset();
    AttackTargetSrl = 0;
    m_PlaneState = EPlaneState::Ready;
    m_PlaneLogic = nullptr;
    m_Pos = engine::Vector2::zero();
    m_Dir = engine::Vector2::zero();
    m_ConfigID = 0;
    m_FactionType = EFactionType::None;
    // Left by the rules to the next flight; a form reused for another plane starts afresh.
    m_lastingCd = 0;
    RotateTargetSrl = 0;
}

}  // namespace game
