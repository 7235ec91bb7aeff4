#pragma once

// The combat states of the ship AI: the mother ship's separation after its entrance,
// target selection, gathering of its sub-ships and joystick control; and the approach,
// circling and bounce that mother ships and sub-ships share.

#include <cstdint>
#include <vector>

#include "battle/core/EFighterType.h"
#include "battle/core/EShipTactics.h"
#include "battle/units/AirShipAIState.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAlarmCheckerConfig.h"
#include "core/pool/ListRecycle.h"

namespace game {

class AirShipSeparationState final : public AirShipAIState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;

private:
    // Follow under tactics Follow, else target selection.
    void Leave() const;

    float m_Time = 0.0f;
    int32_t m_CurTime = 0;
};

class AirShipSelectTargetState final : public AirShipAIState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
    void Clear() override;
    // The nearest candidate of the battle kind and tactics (ties keep the earlier); 0 for none.
    uint32_t GetTacticsAndNearestTarget() const;

private:
    // False when it changed the state.
    bool SelectTarget();

    EShipTactics m_Tactics = EShipTactics::Free;
    bool m_UseTacticsAttackTargetSrl = false;
    bool m_HadFindTacticsTarget = false;
};

class AirShipApproachTargetState final : public AirShipAIState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
    // Straight towards the target from outside the circling radius, away from inside.
    engine::Vector2 GetPos(const IFighter& target, int32_t deltaTime) const;
};

class AirShipRotateTargetState final : public AirShipAIState {
public:
    void OnInit() override;
    void Enter() override;
    void Update(int32_t deltaTime) override;
    void Exit() override;
    void Clear() override;
    // +1 (clockwise) or -1 when more enemy bullets than the alarm number are on one side
    // of the line to the target, the side with more; 0 otherwise.
    float GetRotateDir(const IFighter& target);
    // A waypoint around the target, at a distance drawn from the circling band.
    engine::Vector2 GetDestPos(const IFighter& target) const;
    engine::Vector2 GetPos(const IFighter& target, int32_t deltaTime);

private:
    void UpdateCheckRotateDir(const IFighter& target, int32_t deltaTime);

    engine::Vector2 m_DestPos;
    float m_RotateClock = 0.0f;
    CSV::CSVAlarmCheckerConfig::Ptr m_AlarmCheckerConfig;
    std::vector<EFighterType> m_CheckFighterTypes;
    ListRecycle<IFighter*> m_InCheckRangeFighters;
    int32_t m_CurCheckTime = 0;
};

class AirShipCollideAIState final : public AirShipAIState {
public:
    static constexpr int32_t BOUNCE_BUFF_ID = 4;

    void Enter() override;
    void Update(int32_t deltaTime) override;

private:
    float m_Duration = 0.0f;
    engine::Vector2 m_MoveDir;
    float m_MoveSpeed = 0.0f;
    float m_CurTime = 0.0f;
};

class AirShipBuildupState final : public AirShipAIState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
};

class AirShipJoystickAIState final : public AirShipAIState {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
    void Clear() override;

private:
    // The turning rule towards the stick's deflection; the deflection itself when the
    // facing is degenerate or within 1 degree.
    engine::Vector2 JoystickDir(int32_t deltaTime) const;

    AirShipBase* airShip = nullptr;
    CSV::CSVAirShipConfig::Ptr Conf;
};

}  // namespace game
