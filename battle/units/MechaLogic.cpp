/*
 * Runs the robot form of a plane: picks its config row, start position and state machine, then
 * clocks the time the robot form lasts. PlaneLogic holds the form type and does the switch back;
 * the code here asks for it, either when the time is over or when a hit leaves no hit points. The
 * aim is worked out from the attack target on each call, and CannonDir keeps the last one for when
 * there is no target.
 */
#include "battle/units/MechaLogic.h"

#include "battle/units/HangarLogic.h"
#include "battle/units/PlaneAiFsm.h"
#include "battle/units/PlaneData.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneMethodNumbers.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::MechaLogic;

// The circling robot's behaviour type.
constexpr int32_t kRotateAIType = 5;

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

}  // namespace

void MechaLogic::InitConfig() {
    HOTFIX_HOOK(Method::InitConfig, void, this);
    const MechaInfo* info = m_PlaneData ? m_PlaneData->GetMechaInfo() : nullptr;
    const int32_t mechaId = info != nullptr ? info->MechaId() : 0;
    if (m_PlaneLogic->FormType() == EPlaneFormType::Mecha) {
        m_ConfigID = mechaId;
    } else if (m_PlaneLogic->FormType() == EPlaneFormType::Cba2Mecha) {
        // The plane's id names the aircraft here, so the robot's own row is found one step
        // further, through iSwitchMecha; a missing aircraft row gives id 0.
        CSV::CSVMechaConfig::Ptr aircraft = CSV::CSVMechaConfig::Get(mechaId);
        m_ConfigID = aircraft ? aircraft->iSwitchMecha : 0;
    } else {
        // Other form types keep the id and row they had.
        return;
    }
    m_Config = CSV::CSVMechaConfig::Get(m_ConfigID);
}

void MechaLogic::InitPosDir() {
    HOTFIX_HOOK(Method::InitPosDir, void, this);
    m_Dir = engine::Vector2::up();
    if (m_PlaneLogic->FormType() == EPlaneFormType::Mecha) {
        if (m_Hangar != nullptr) m_Pos = m_Hangar->InitPos;
    } else {
        m_Pos = m_PlaneLogic->Pos();
    }
}

void MechaLogic::InitFsm() {
    HOTFIX_HOOK(Method::InitFsm, void, this);
    // Needs m_AiConfig loaded beforehand; without it the standard machine is chosen.
    if (m_AiConfig && m_AiConfig->iAIType == kRotateAIType) {
        m_Fsm.reset(Pools().SpawnClass<MechaRotateAIMgr>());
    } else {
        m_Fsm.reset(Pools().SpawnClass<MechaAiFsm>());
    }
    m_Fsm->Init(m_PlaneLogic);
}

void MechaLogic::Change2SortieState() {
    HOTFIX_HOOK(Method::Change2SortieState, void, this);
    m_PlaneState = EPlaneState::Ready;
    if (m_Fsm) m_Fsm->ChangeState("InitState");
}

void MechaLogic::TransShape() {
    HOTFIX_HOOK(Method::TransShape, void, this);
    m_Dir = engine::Vector2::up();
    m_Pos = m_PlaneLogic->Pos();
    if (m_Fsm) m_Fsm->ChangeState("TransShapeState");
    m_CurTime = 0;
    // Without a config row the time is 0, so the first Update already asks to switch back.
    m_TargetTime = m_Config ? m_Config->iSwitchTime : 0;
}

void MechaLogic::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    PlaneBase::Update(deltaTime);
    m_CurTime += deltaTime;
    if (m_CurTime >= m_TargetTime) {
        m_PlaneLogic->TransShapeMecha2Cba();
    }
}

void MechaLogic::OnDamage() {
    HOTFIX_HOOK(Method::OnDamage, void, this);
    if (m_PlaneLogic->HP() > 0) {
        return;
    }
    if (m_PlaneLogic->FormType() == EPlaneFormType::Cba2Mecha) {
        m_PlaneLogic->TransShapeMecha2Cba();
    } else {
        m_PlaneState = EPlaneState::Landing;
    }
}

void MechaLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    PlaneBase::Clear();
    m_CurTime = 0;
    m_TargetTime = 0;
    m_CannonDir = engine::Vector2::zero();
}

// Leaves dir untouched on false; GetBarrelPos relies on this to fall back to m_Dir.
bool MechaLogic::TryGetTargetDir(engine::Vector2& dir) const {
    const IFighter* target = GetAttackTarget();
    if (target == nullptr) {
        return false;
    }
    dir = (target->Pos() - m_Pos).normalized();
    return true;
}

engine::Vector2 MechaLogic::CannonDir() const {
    HOTFIX_HOOK(Method::CannonDir, engine::Vector2, const_cast<MechaLogic*>(this));
    engine::Vector2 dir;
    if (TryGetTargetDir(dir)) {
        m_CannonDir = dir;
    }
    return m_CannonDir;
}

engine::Vector2 MechaLogic::GetBarrelPos() const {
    HOTFIX_HOOK(Method::GetBarrelPos, engine::Vector2, const_cast<MechaLogic*>(this));
    engine::Vector2 dir = m_Dir;
    TryGetTargetDir(dir);
    // With a barrel length of 2 and a target straight above, a robot at (5, 5) gets (5, 7).
    return m_Pos + dir * (m_Config ? m_Config->fBarrelLength : 0.0f);
}

}  // namespace game
