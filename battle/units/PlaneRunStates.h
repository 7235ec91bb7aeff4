#pragma once

// The states that take a plane form out of its hangar and back, shared by the aircraft and
// the robot, which run them alike: "InitState" (the view object), "TakeOffState" (along
// the runway from AppearPos toward ReturnPos while the picture grows to the take-off zoom
// and back), "LandingState" (to ReturnPos, then rolling in to AppearPos while the picture
// shrinks), "RecycleState" (into the hangar: the filling time starts, hit points and
// shield are restored, the view object goes) and "TransShapeState" (the switch
// animation). Each form registers its own named subclasses.

#include <cstdint>

#include "battle/units/PlaneBaseState.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class HangarLogic;

class PlaneInitState : public CbaBaseState {
public:
    void Enter() override;
};

class PlaneTakeOffState : public CbaBaseState {
public:
    void Enter() override;
    void Exit() override;
    void Update(int32_t deltaTime) override;

protected:
    // The robot does not move on while LimitMove holds it; the aircraft runs on.
    virtual bool HeldByLimitMove() const = 0;

private:
    float m_scaleTime = 300.0f;
    float m_deltaTime = 0.0f;
    float m_flyTime = 0.0f;
    float m_flyUpDis = 0.0f;
    engine::Vector2 m_moveDir;
    float m_scaleTime1 = 0.0f;
    float m_scaleTime2 = 0.0f;
    float m_takeOffSpeed = 0.0f;
    float m_taxiDis = 0.0f;
    float m_taxiTime = 0.0f;
    float m_totalDis = 0.0f;
    float m_totalTime = 0.0f;
};

enum class EPlaneLandingState : int32_t { Before = 0, Ready = 1 };

class PlaneLandingState : public CbaBaseState {
public:
    void Enter() override;
    void Exit() override;
    void Update(int32_t deltaTime) override;

private:
    // The glide's times from the hangar's points at the stored speed.
    void CalTimes();
    void FlyBack(int32_t deltaTime);
    void RollIn(int32_t deltaTime);

    EPlaneLandingState m_curState = EPlaneLandingState::Before;
    float m_deltaTime = 0.0f;
    float m_flyTime = 0.0f;
    engine::Vector2 m_moveDir;
    int32_t m_scaleTime = 0;
    float m_takeOffSpeed = 0.0f;
    float m_totalTime = 0.0f;
    game::HangarLogic* HangarLogic = nullptr;
};

class PlaneRecycleState : public CbaBaseState {
public:
    void Enter() override;
    void Exit() override;
};

class PlaneTransShapeState : public PlaneBaseState {
public:
    void Enter() override;
    void Exit() override;
    void Update(int32_t deltaTime) override;
    void Clear() override;

protected:
    // The robot stands facing up while it transforms.
    virtual void FaceOnEnter() {}

private:
    int32_t m_CurTime = 0;
    int32_t m_TargetTime = 0;
};

// The aircraft's and the robot's named states.
class CbaInitState final : public PlaneInitState {};
class MechaInitState final : public PlaneInitState {};
class CbaTakeOffState final : public PlaneTakeOffState {
protected:
    bool HeldByLimitMove() const override { return false; }
};
class MechaTakeOffState final : public PlaneTakeOffState {
protected:
    bool HeldByLimitMove() const override { return true; }
};
class CbaLandingState final : public PlaneLandingState {};
class MechaLandingState final : public PlaneLandingState {};
class CbaRecycleState final : public PlaneRecycleState {};
class MechaRecycleState final : public PlaneRecycleState {};
class CbaTransShapeState final : public PlaneTransShapeState {};
class MechaTransShapeState final : public PlaneTransShapeState {
protected:
    void FaceOnEnter() override;
};

}  // namespace game
