/*
 * Carries out what a buff's commands ask for. Heals and speed changes go to the owner and are
 * dropped when there is none, push-backs and shields go back to the buff that holds them, and the
 * animation pause goes to the view. Heals are first scaled with the attribute copy held by the
 * buff, so Buff::Init has to fill that copy before it runs a command. The object owns none of its
 * three pointers.
 */
#include "battle/weapons/BuffCmd.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleAttrDataBase.h"
#include "battle/core/IBuffOwner.h"
#include "battle/core/IFighter.h"
#include "battle/core/PresenterBridge.h"
#include "battle/weapons/BlackBoard.h"
#include "battle/weapons/Buff.h"
#include "battle/weapons/WeaponsMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::BuffCmd;

void BuffCmd::Init(IBuffOwner* owner, game::BlackBoard* blackBroad, Buff* buff) {
    HOTFIX_HOOK(Method::Init, void, this, blackBroad, buff);
    m_Owner = owner;
    m_BlackBoard = blackBroad;
    m_Buff = buff;
}

float BuffCmd::ScaleHeal(float amount) const {
    // Zero and negative amounts pass unscaled, so a loss of hp is not enlarged by the heal bonus.
    if (amount <= 0.0f) {
        return amount;
    }
    // A heal deepen of 10000 leaves the amount as it is; 12000 turns 50 into 60.
    return (static_cast<float>(m_Buff->BattleAttrDataInCaster()->GetHealDeepen()) * amount) * 0.0001f;
}

void BuffCmd::AddHpByPct(float pct) {
    HOTFIX_HOOK(Method::AddHpByPct, void, this, pct);
    pct = ScaleHeal(pct);
    if (m_Owner != nullptr) {
        m_Owner->AddHpByPct(pct);
    }
}

void BuffCmd::AddHpByValue(float value) {
    HOTFIX_HOOK(Method::AddHpByValue, void, this, value);
    value = ScaleHeal(value);
    if (m_Owner != nullptr) {
        m_Owner->AddHpByValue(value);
    }
}

void BuffCmd::ReduceMoveSpeedByPct(int32_t pct) {
    HOTFIX_HOOK(Method::ReduceMoveSpeedByPct, void, this, pct);
    if (m_Owner != nullptr) {
        // Clear does not undo the slow; in this class only RecoverMoveSpeed asks the owner to do
        // so.
        m_Owner->ReduceMoveSpeedByPct(pct);
    }
}

void BuffCmd::RecoverMoveSpeed() {
    HOTFIX_HOOK(Method::RecoverMoveSpeed, void, this);
    if (m_Owner != nullptr) {
        m_Owner->RecoverMoveSpeed();
    }
}

void BuffCmd::AddBackAffact(float speed) {
    HOTFIX_HOOK(Method::AddBackAffact, void, this, speed);
    // Needs the buff but not the owner, so it also takes effect for a target that is no buff
    // owner. The same holds for the shield commands below.
    m_Buff->AddBackAffact(speed);
}

void BuffCmd::AddBuffShield(float maxHpScale) {
    HOTFIX_HOOK(Method::AddBuffShield, void, this, maxHpScale);
    m_Buff->AddBuffShield(maxHpScale);
}

void BuffCmd::AddBuffShieldByValue(float value) {
    HOTFIX_HOOK(Method::AddBuffShieldByValue, void, this, value);
    m_Buff->AddBuffShieldByValue(value);
}

void BuffCmd::RemoveBuffShield(int32_t effectID, float delayDesTime) {
    HOTFIX_HOOK(Method::RemoveBuffShield, void, this, effectID, delayDesTime);
    m_Buff->RemoveBuffShield(effectID, delayDesTime);
}

void BuffCmd::PauseAnim(bool isPause) {
    HOTFIX_HOOK(Method::PauseAnim, void, this, isPause);
    // Only a fighter that takes buff commands pauses; the owner is that fighter.
    const auto* fighter = dynamic_cast<const IFighter*>(m_Owner);
    if (fighter == nullptr) return;
    if (PresenterBridge* bridge = AirShipBattleMgr::Instance().GetPresenterBridge()) {
        // The view knows the fighter by its serial, so the serial is passed instead of the
        // pointer.
        bridge->Run(EBattleFieldPresenterFunc::EntityPauseAnim, fighter->Srl(), isPause);
    }
}

void BuffCmd::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // The pointers are just dropped: the blackboard belongs to the buff, which returns it to the
    // pool itself.
    m_Owner = nullptr;
    m_Buff = nullptr;
    m_BlackBoard = nullptr;
}

}  // namespace game
