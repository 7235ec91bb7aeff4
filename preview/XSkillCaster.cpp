/*
 * Lets a bullet go on asking about its caster after that caster is gone. Init copies the caster's
 * values at the shot, and each getter refreshes its copy while IsExist holds and otherwise returns
 * the last one. The carrying ship is looked up separately by serial, so its facing can still be
 * followed once the cannon has gone.
 */
#include "preview/XSkillCaster.h"

#include "battle/core/IFighter.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/BattleManager.h"
#include "preview/PreviewMethodNumbers.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/XAirShipBase.h"
#include "preview/XCannonLogic.h"
#include "preview/ShowSkillBattle.h"
#include "preview/XFighterLogicCenter.h"

namespace game::NerroBattle {

using Method = methods::XSkillCaster;

void XSkillCaster::Init(IFighter* caster) {
    HOTFIX_HOOK(Method::Init, void, this, caster);
    m_Caster = caster;
    // With a null caster the fields stay as Clear left them, and the getters return those values.
    if (caster == nullptr) return;
    m_CasterSrl = caster->Srl();
    m_FighterType = caster->FighterType();
    m_FactionType = caster->FactionType();
    m_CannonDir = caster->CannonDir();
    m_BarrelPos = caster->GetBarrelPos();
    m_Pos = caster->Pos();
    m_Dir = caster->Dir();
    if (const auto* cannon = dynamic_cast<const XCannonLogic*>(caster)) m_AirShipSrl = cannon->AirShipSrl();
}

bool XSkillCaster::IsExist() const {
    HOTFIX_HOOK(Method::IsExist, bool, const_cast<XSkillCaster*>(this));
    if (m_Caster == nullptr || m_CasterSrl == 0) return false;
    XFighterLogicCenter* registry = BattleManager::RunningLogicCenter();
    IFighter* registered = nullptr;
    // Compares without dereferencing m_Caster, which may have been reused. If a cannon with serial
    // 12 returns to the pool and comes back as 30, looking up 12 fails; if another fighter holds
    // 12 after the serials restart, the pointers differ.
    return registry != nullptr && registry->TryGetFighter(m_CasterSrl, registered) && registered == m_Caster;
}

engine::Vector2 XSkillCaster::GetPos() {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this);
    // The copy changes only when asked for: if the caster moves after the last call and then
    // disappears, the position from that last call is returned.
    if (IsExist()) m_Pos = m_Caster->Pos();
    return m_Pos;
}

engine::Vector2 XSkillCaster::GetDir() {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this);
    if (IsExist()) m_Dir = m_Caster->Dir();
    return m_Dir;
}

engine::Vector2 XSkillCaster::GetCannonDir() {
    HOTFIX_HOOK(Method::GetCannonDir, engine::Vector2, this);
    if (IsExist()) m_CannonDir = m_Caster->CannonDir();
    return m_CannonDir;
}

engine::Vector2 XSkillCaster::GetBarrelPos() {
    HOTFIX_HOOK(Method::GetBarrelPos, engine::Vector2, this);
    if (IsExist()) m_BarrelPos = m_Caster->GetBarrelPos();
    return m_BarrelPos;
}

engine::Vector2 XSkillCaster::GetAirShipDir() {
    HOTFIX_HOOK(methods::XSkillCasterAirShip::GetAirShipDir, engine::Vector2, this);
    XFighterLogicCenter* registry = BattleManager::RunningLogicCenter();
    // Serial 0 means the caster was not a cannon, so no ship is searched for.
    XAirShipBase* ship = registry != nullptr && m_AirShipSrl != 0 ? registry->GetAirShipBySrl(m_AirShipSrl) : nullptr;
    if (ship != nullptr) m_AirShipDir = ship->Dir();
    return m_AirShipDir;
}

void XSkillCaster::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Caster = nullptr;
    m_CasterSrl = 0;
    m_FighterType = EFighterType::None;
    m_FactionType = EFactionType::None;
    m_Pos = m_Dir = m_CannonDir = m_BarrelPos = engine::Vector2::zero();
    m_AirShipSrl = 0;
    m_AirShipDir = engine::Vector2::zero();
}

}  // namespace game::NerroBattle
