#pragma once

// The sub-ship's own states: keeping its place beside a following mother ship, flying off
// after the entrance and flying back to the mother ship while it has no target. The
// approach, circling and bounce are the shared combat states.

#include <cstdint>

#include "battle/units/AirShipAIState.h"
#include "config/tables/CSVSubShipConfig.h"

namespace game {

class AirShipLogic;
class SubAirShipLogic;

class SubShipFollowMainShipState final : public AirShipAIState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
    void Exit() override;

private:
    SubAirShipLogic* m_SubShipLogic = nullptr;
    AirShipLogic* m_MotherShip = nullptr;
    CSV::CSVSubShipConfig::Ptr m_SubShipConfig;
    engine::Vector2 m_SubshipLocalPos;
};

class SubShipSeparationState final : public AirShipAIState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;

private:
    int32_t m_Time = 0;
    int32_t m_CurTime = 0;
    float m_SeparationSpeed = 0.0f;
    engine::Vector2 m_SeparationDir;
};

class SubShipBuildupState final : public AirShipAIState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;

private:
    float m_DisSqr = 0.0f;
};

}  // namespace game
