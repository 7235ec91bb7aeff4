/*
 * Runs the aircraft form of a plane: where it starts, its state machine, and the energy that makes
 * it change into a mecha. Enter registers one energy handler chosen by iCondition, and Exit takes
 * the same one off. Update posts a tick per second, which in the timed mode comes back as energy,
 * and triggers the change once iSwitchSp is reached. InitConfig has to run before Enter, because
 * the config row decides which handler is used.
 */
#include "battle/units/CbaLogic.h"

#include "battle/units/HangarLogic.h"
#include "battle/units/PlaneAiFsm.h"
#include "battle/units/PlaneData.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneMethodNumbers.h"
#include "core/events/GameEventCenter.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::CbaLogic;

// iCondition: energy per kill, or per second of flight.
constexpr int32_t kEnergyByKill = 1;
constexpr int32_t kEnergyByTime = 3;
constexpr int32_t kTickMs = 1000;

}  // namespace

// Without a row this is 0, which matches neither mode, so Enter registers nothing.
int32_t CbaLogic::Condition() const { return m_Config ? m_Config->iCondition : 0; }

void CbaLogic::InitConfig() {
    HOTFIX_HOOK(Method::InitConfig, void, this);
    const MechaInfo* info = m_PlaneData ? m_PlaneData->GetMechaInfo() : nullptr;
    m_ConfigID = info != nullptr ? info->MechaId() : 0;
    m_Config = CSV::CSVMechaConfig::Get(m_ConfigID);
}

void CbaLogic::InitPosDir() {
    HOTFIX_HOOK(Method::InitPosDir, void, this);
    if (m_Hangar == nullptr) return;
    m_Pos = m_Hangar->InitPos;
    m_Dir = m_Hangar->InitDir;
}

void CbaLogic::InitFsm() {
    HOTFIX_HOOK(Method::InitFsm, void, this);
    m_Fsm.reset(BrennoAsset::ObjectPoolManager::Instance().SpawnClass<CbaAiFsm>());
    // The machine's owner is the plane itself, not this form object, so m_PlaneLogic must be set
    // by now.
    m_Fsm->Init(m_PlaneLogic);
}

void CbaLogic::Enter() {
    HOTFIX_HOOK(Method::Enter, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    if (Condition() == kEnergyByTime) {
        events.RegisterEvent(GameEventID::CbaHitOutTimeChanged, ENGINE_DELEGATE(this, &CbaLogic::OnHitOutTimeChanged));
    } else if (Condition() == kEnergyByKill) {
        events.RegisterEvent(GameEventID::KillTarget, ENGINE_DELEGATE(this, &CbaLogic::OnKillTarget));
    }
}

void CbaLogic::Exit() {
    HOTFIX_HOOK(Method::Exit, void, this);
    PlaneBase::Exit();
    GameEventCenter& events = GameEventCenter::Instance();
    // This reads the row again, so m_Config must not change between Enter and Exit, or the handler
    // that was registered would stay on.
    if (Condition() == kEnergyByTime) {
        events.UnRegisterEvent(GameEventID::CbaHitOutTimeChanged,
                               ENGINE_DELEGATE(this, &CbaLogic::OnHitOutTimeChanged));
    } else if (Condition() == kEnergyByKill) {
        events.UnRegisterEvent(GameEventID::KillTarget, ENGINE_DELEGATE(this, &CbaLogic::OnKillTarget));
    }
}

void CbaLogic::Change2SortieState() {
    HOTFIX_HOOK(Method::Change2SortieState, void, this);
    m_CurTime = 0;
    m_Energy = 0;
    m_PlaneState = EPlaneState::Ready;
    if (m_Fsm) m_Fsm->ChangeState("InitState");
}

void CbaLogic::TransShape() {
    HOTFIX_HOOK(Method::TransShape, void, this);
    // A plane that changes form with no HP left is marked for landing right away.
    if (m_PlaneLogic->HP() <= 0) {
        m_PlaneState = EPlaneState::Landing;
    }
    m_CurTime = 0;
    m_Energy = 0;
    // The form carries on from where the plane is now, unlike InitPosDir, which starts it at the
    // hangar.
    m_Pos = m_PlaneLogic->Pos();
    m_Dir = m_PlaneLogic->Dir();
    if (m_Fsm) m_Fsm->ChangeState("TransShapeState");
}

void CbaLogic::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    PlaneBase::Update(deltaTime);
    m_CurTime += deltaTime;
    if (m_CurTime >= kTickMs) {
        // The rest is carried over so that ticks do not drift: 990 ms plus a step of 33 makes
        // 1023, one tick and 23 ms kept.
        m_CurTime -= kTickMs;
        GameEventCenter::Instance().Post(GameEventID::CbaHitOutTimeChanged, m_PlaneLogic->Srl());
    }
    // With iSpGet 10 and iSwitchSp 100 the change comes after ten kills or ten ticks. Energy is
    // not lowered here; it returns to 0 in TransShape, Change2SortieState and Clear.
    if (m_Config && m_Energy >= m_Config->iSwitchSp) {
        m_PlaneLogic->TransShapeCba2Mecha();
    }
}

void CbaLogic::OnDamage() {
    HOTFIX_HOOK(Method::OnDamage, void, this);
    if (m_PlaneLogic->HP() <= 0) {
        // This only marks the plane for landing; the state machine is not switched here.
        m_PlaneState = EPlaneState::Landing;
    }
}

void CbaLogic::OnKillTarget(uint32_t attackerSrl, uint32_t targetSrl) {
    HOTFIX_HOOK(Method::OnKillTarget, void, this, attackerSrl, targetSrl);
    // The event reports kills by other fighters too, so the serial has to match before energy is
    // added.
    if (m_PlaneLogic != nullptr && attackerSrl == m_PlaneLogic->Srl() && m_Config) {
        m_Energy += m_Config->iSpGet;
    }
}

void CbaLogic::OnHitOutTimeChanged(uint32_t planeSrl) {
    HOTFIX_HOOK(Method::OnHitOutTimeChanged, void, this, planeSrl);
    // Ticks of other planes arrive here as well; without this test each plane would gather energy
    // from all of them.
    if (m_PlaneLogic != nullptr && planeSrl == m_PlaneLogic->Srl() && m_Config) {
        m_Energy += m_Config->iSpGet;
    }
}

engine::Vector2 CbaLogic::CannonDir() const {
    HOTFIX_HOOK(Method::CannonDir, engine::Vector2, const_cast<CbaLogic*>(this));
    return m_Dir;
}

engine::Vector2 CbaLogic::GetBarrelPos() const {
    HOTFIX_HOOK(Method::GetBarrelPos, engine::Vector2, const_cast<CbaLogic*>(this));
    // Without a config row the barrel length is 0 and shots start at the plane's position.
    return m_Pos + m_Dir * (m_Config ? m_Config->fBarrelLength : 0.0f);
}

void CbaLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    PlaneBase::Clear();
    m_CurTime = 0;
    m_Energy = 0;
}

}  // namespace game
