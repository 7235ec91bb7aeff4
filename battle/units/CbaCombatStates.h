#pragma once

// The aircraft's mission between take-off and landing: it patrols an area fixed to its
// mother ship, chases the nearest enemy that a ready skill of it can reach, fires when its
// nose points at the target (within 1 degree) and breaks away when it comes within the
// behaviour row's fAvoidRange: turning round, flying straight out, or swinging out along
// a cubic Bezier curve (iAIType 1, 2 or 4). Landing is taken up by patrol and pursuit.

#include <array>
#include <cstdint>

#include "battle/units/PlaneBaseState.h"
#include "platform/engine/math/Vector2.h"

namespace game {

// Finding an enemy from patrol: a skill off cool-down whose nearest target stands at least
// fAvoidRange away.
class CbaPatrolState final : public CbaBaseState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
    void Clear() override;

private:
    // True when it found one and changed to the pursuit.
    bool FindEnemy();

    engine::Vector2 m_targetPos;
};

class CbaPursueEnemyState final : public CbaBaseState {
public:
    void Update(int32_t deltaTime) override;
};

// The direct and turn-round breakaways: to the away point fOutRange beyond the target.
class CbaOutPointAvoidState : public CbaBaseState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
    void Clear() override;

protected:
    // The direct breakaway does nothing at all while LimitMove holds the plane.
    virtual bool FrozenByLimitMove() const = 0;

private:
    engine::Vector2 m_OutPoint;
};

class CbaDirectAvoidState final : public CbaOutPointAvoidState {
protected:
    bool FrozenByLimitMove() const override { return true; }
};

class CbaTurnRoundAvoidState final : public CbaOutPointAvoidState {
protected:
    bool FrozenByLimitMove() const override { return false; }
};

// The swing out: a cubic Bezier curve from the plane to a point fOutRange from the target,
// off the plane's nose by a drawn side and angle; it always ends in patrol.
class BezierAvoidState final : public PlaneBaseState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;

    int32_t BezierTotalTime() const { return m_BezierTotalTime; }

private:
    engine::Vector2 AvoidPoint() const;

    engine::Vector2 m_AvoidPos;
    std::array<float, 4> m_BezierCurveParams{};
    engine::Vector2 m_P1;
    engine::Vector2 m_P3;
    engine::Vector2 m_P2;
    engine::Vector2 m_P4;
    int32_t m_CurTime = 0;
    int32_t m_BezierTotalTime = 0;
};

}  // namespace game
