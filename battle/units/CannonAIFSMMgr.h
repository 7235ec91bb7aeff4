#pragma once

// The turret's state machine: it finds a usable skill and a target, turns the barrel to
// the target at the turret's rotate speed, casts and waits for the cast to end, then looks
// again. A turret of a ship barred from normal attack turns to its first target and then
// idles for good. The states come from the class pools when the AI starts.

#include <cstdint>
#include <string>

#include "battle/core/AIFSMBase.h"
#include "battle/core/AIFSMMgrBase.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/math/Quaternion.h"

namespace game {

class CannonLogic;
class IFighter;

class CannonAIFSMMgr final : public AIFSMMgrBase {
public:
    static inline const std::string kFindTarget = "CannonFindTarget";
    static inline const std::string kTurn = "CannonTurn";
    static inline const std::string kUseSkill = "CannonUseSkill";
    static inline const std::string kNotAllowedAttack = "CannonNotAllowedAttackFsm";

    // "" while no state is current.
    const std::string& CurStateName() const;

protected:
    void RegisterStates(IFighter* owner) override;
};

// Asks the turret's skills for a ready skill and its target, with its ship's priority
// targets, on entering and every step.
class CannonFindTargetFSM final : public AIFSMBase {
public:
    // The next Enter leaves the search to the next Update: a refused cast (a silenced
    // turret without rotate speed) would otherwise find, turn and cast again without end.
    void SearchFromNextUpdate() { m_SearchFromNextUpdate = true; }
    void Enter() override;
    void Update(int32_t deltaTime) override;
    void Clear() override;

private:
    void FindTarget();
    // The carrying ship, looked up once; null when it is not an air ship.
    IFighter* m_AirShipLogic = nullptr;
    bool m_SearchFromNextUpdate = false;
};

// Turns the barrel from its direction to the target's bearing at entry, by normalised
// interpolation of the two rotations over angle / rotate speed, then snaps onto the
// target and hands over to the cast.
class CannonTurnFSM final : public AIFSMBase {
public:
    void SetTarget(int32_t skillID, uint32_t targetSrl);
    void Enter() override;
    void Update(int32_t deltaTime) override;
    void Exit() override;
    int32_t Duration() const { return m_Duration; }

private:
    CannonLogic& Cannon() const;
    IFighter* Target() const;
    void ChangeState2UseSkill(IFighter& target);

    uint32_t m_SkillTargetSrl = 0;
    int32_t m_SkillID = 0;
    int32_t m_Duration = 0;
    int32_t m_CurTime = 0;
    engine::Quaternion m_StartRotate;
    engine::Quaternion m_EndRotate;
};

// Casts, then waits while the skill is casting; the barrel follows a linking laser that
// jumps to another target.
class CannonUseSkillFSM final : public AIFSMBase {
public:
    void SetSkill(int32_t skillID, IFighter* target);
    void Enter() override;
    void Update(int32_t deltaTime) override;
    void Exit() override;
    void Clear() override;

private:
    void CheckCasting();
    void OnBulletTargetChanged(uint32_t ownerSrl, uint32_t targetSrl);
    engine::Delegate<void(uint32_t, uint32_t)> TargetChangedHandler();

    int32_t m_SkillID = 0;
    IFighter* m_SkillTarget = nullptr;
};

// The turret stays idle for the rest of the battle.
class CannonNotAllowedAttackFsm final : public AIFSMBase {};

}  // namespace game
