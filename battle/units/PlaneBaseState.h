#pragma once

// The base of every state of both plane forms. Its owner is the plane (PlaneLogic); on
// Enter it binds the plane's current form, which the state then moves and turns. A state
// whose Update changes the state returns at once: the change has already run the old
// state's Exit and the new one's Enter.

#include "battle/core/AIFSMBase.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class IFighter;
class PlaneBase;
class PlaneLogic;

class PlaneBaseState : public AIFSMBase {
public:
    void Enter() override;
    void Clear() override;

protected:
    PlaneBaseState() = default;

    PlaneLogic* Plane() const;
    // The form's SetPos and SetDir: shape, view and grid follow.
    void SetEntityPos(engine::Vector2 position);
    void SetEntityDir(engine::Vector2 direction);
    // Closer than 2 to the position.
    bool CheckReachTargetPos(engine::Vector2 position) const;
    // Farther than the behaviour row's fOutRange from the attack target.
    bool CheckOutOutRange() const;
    void ChangeState(const char* stateName);
    // Steers toward the point (turn-limited) at the speed and faces the move.
    void MoveToward(engine::Vector2 point, int32_t deltaTime, float speed);
    // The nearest fighter that a skill off cool-down may target, at least minDistance
    // away, becomes the attack target (0 when none); true when one was found.
    bool FindAttackTarget(float minDistance);
    // Each coordinate held inside the map's plane activity range.
    static engine::Vector2 ClampToActivityRange(engine::Vector2 point);
    // Buff 1, which the plane carries while it takes off, lands and is recycled.
    void AddRunwayBuff() const;
    void RemoveRunwayBuff() const;
    // Steps of the patrolling states, covered by their hooks. Enters the landing state once
    // the plane has begun to land; true when it did.
    bool LandIfLanding();
    // The patrol region's next point from where the plane stands becomes targetPos and
    // the move target.
    void NextPatrolPoint(engine::Vector2& targetPos);
    // On toward targetPos at the plane's speed, taking the next patrol point once it is reached.
    void PatrolToward(engine::Vector2& targetPos, int32_t deltaTime);
    // A pursuit's step toward the attack target at the plane's speed. Null, with no move,
    // for an empty step, a plane that cannot move or lands, or a lost target (back to the
    // patrol); else the target.
    IFighter* PursueAttackTarget(int32_t deltaTime);

    PlaneBase* m_Plane = nullptr;
};

// The base of the aircraft states and of the robot's hangar states; it adds nothing.
class CbaBaseState : public PlaneBaseState {
protected:
    CbaBaseState() = default;
};

}  // namespace game
