#pragma once

// The robot form's states. The standard machine patrols, pursues the nearest enemy that a
// cool skill reaches, attacks standing still (or only watches while its ship's normal
// attack is off) and retreats down the map from a hostile target inside fAvoidRange. The
// circling machine keeps a ring around an enemy ship or monster, moving round it away from
// the side more hostile bullets come from, and shoots at whatever its skills reach.
// MechaBaseState owns the rule by which a robot faces left or right toward its target and
// picks and plays its skill animation.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/EFighterType.h"
#include "battle/units/PlaneBaseState.h"
#include "config/tables/CSVAlarmCheckerConfig.h"
#include "core/pool/ListRecycle.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class IFighter;

class MechaPatrolState final : public PlaneBaseState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;

private:
    bool FindEnemy();

    engine::Vector2 m_targetPos;
};

class MechaPursueEnemyState final : public PlaneBaseState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
};

class MechaBaseState : public PlaneBaseState {
public:
    void Enter() override;
    void Exit() override;

    void OnBulletTargetChanged(uint32_t ownerSrl, uint32_t targetSrl);
    // Casts at the target (which becomes the attack target); false when the cast is refused.
    bool UseSkill(int32_t skillID, IFighter* target);
    // Faces left or right toward the target and plays the casting skill's animation, its
    // name composed from the angle when it ends with "_". A robot that has cast nothing yet
    // only turns.
    void SetDirAndPlayAnim(IFighter* target, bool isChangeTarget);
    // The angle (0 to 90 degrees) between the direction to the target and the side it faces.
    float GetDirTargetAngle(const IFighter& target) const;

protected:
    MechaBaseState() = default;

    // The re-aim during a cast every 500 ms, when the target moved 30 degrees or more; the
    // attack state counts first, the circling states look at the target first.
    void CheckAngle(int32_t deltaTime, bool counterFirst);
    bool IsCasting() const;
    // While casting the re-aim (target first); else a skill in range, the attack target
    // preferred, is cast at its target.
    void FightWhileCircling(int32_t deltaTime);

    std::string m_CurSkillAnim;
    float m_LastAngle = 0.0f;
    int32_t m_LastCheckAngleTime = 0;
};

class MechaAttackState : public MechaBaseState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
    void Clear() override;

protected:
    // What a valid skill does: cast it.
    virtual void OnValidSkill(int32_t skillID, IFighter* target);

private:
    int32_t m_CurOutFightTime = 0;
    int32_t m_OutFightTime = 0;
};

// Attack while the ship's normal attack is off: a valid skill only keeps the robot here.
class MechaNotAllowedState final : public MechaAttackState {
protected:
    void OnValidSkill(int32_t skillID, IFighter* target) override;
};

class MechaAvoidState final : public MechaBaseState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
};

class MechaRotatePatrolState final : public PlaneBaseState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
    void Clear() override;

    // An enemy ship or monster within m_ViewRange becomes the circled fighter: one draw
    // among two or more.
    bool RingSearch();

private:
    engine::Vector2 m_TargetPos;
    float m_ViewRange = 0.0f;
};

class MechaApproachTargetState final : public MechaBaseState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;

private:
    float m_CirlePathRadius = 0.0f;
};

class MechaRotateTargetState final : public MechaBaseState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
    void Clear() override;

    // -1, 0 or +1: away from the side with more hostile bullets, 0 while neither side has
    // more than iAlarmNum.
    float CalBulletAlarm();
    // The alarm of bullets around the robot at `own` circling `circled`: a bullet counts as
    // right when it is on the right of the line from the robot to the circled fighter.
    static float AlarmOf(engine::Vector2 circled, engine::Vector2 own, const std::vector<engine::Vector2>& bullets,
                         int32_t alarmNum);
    engine::Vector2 NewRingPoint() const;

private:
    float m_CircleRangeMax = 0.0f;
    float m_CircleRangeMin = 0.0f;
    float m_CircleRangeInterval = 0.0f;
    int32_t m_AlarmCheckerID = 0;
    engine::Vector2 m_DestPos;
    float m_RotateClock = 0.0f;
    CSV::CSVAlarmCheckerConfig::Ptr m_AlarmCheckerConfig;
    // Members emptied on each use rather than fresh lists on each entry.
    std::vector<EFighterType> m_CheckFighterTypes{EFighterType::Bullet};
    ListRecycle<IFighter*> m_InCheckRangeFighters;
    int32_t m_CurCheckTime = 0;
};

}  // namespace game
