#pragma once

// The vocabulary of buff effects: the generated buff functions call these operations on
// the buff's own command object. They reach the buff's owner (heals, slows), the buff
// itself (push-back and shields) or the view (pausing the owner's animation). Pooled;
// one belongs to each kept buff.

#include <cstdint>

#include "core/boot/IClear.h"

namespace game {

class BlackBoard;
class Buff;
class IBuffOwner;

class BuffCmd : public IClear {
public:
    // owner is null for a target that takes no owner commands (bullets, turrets, ...).
    void Init(IBuffOwner* owner, game::BlackBoard* blackBroad, Buff* buff);

    // A positive amount is first scaled by the caster's heal bonus as it was when the buff
    // was added: (heal deepen x amount) x 0.0001. Nothing without an owner.
    void AddHpByPct(float pct);
    void AddHpByValue(float value);
    void ReduceMoveSpeedByPct(int32_t pct);
    void RecoverMoveSpeed();
    void AddBackAffact(float speed);
    void AddBuffShield(float maxHpScale);
    void AddBuffShieldByValue(float value);
    void RemoveBuffShield(int32_t effectID, float delayDesTime);
    void PauseAnim(bool isPause);
    void Clear() override;

    game::BlackBoard* BlackBoard() const { return m_BlackBoard; }

private:
    float ScaleHeal(float amount) const;

    IBuffOwner* m_Owner = nullptr;
    game::BlackBoard* m_BlackBoard = nullptr;
    Buff* m_Buff = nullptr;
};

}  // namespace game
