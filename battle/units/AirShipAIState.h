#pragma once

// The base of every state of the ship AI (mother ships and sub-ships): the ship's moving
// and circling numbers (lowered by slows, restored by recovery), the shared context, the
// turning rule, the collision test and the joystick test. A state's Update that changes
// the state returns at once: the change has run the old Exit and the new Enter.

#include <cstdint>
#include <string>

#include "battle/core/AIFSMBase.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class AirShipAIContext;
class AirShipBase;
class AirShipData;
class FighterLogicColletion;
class IFighter;

class AirShipAIState : public AIFSMBase {
public:
    void InitAirShipData(game::AirShipData* data, AirShipAIContext* context);
    // Compounds: two slows of 20 leave 64 percent.
    void ReduceMoveSpeedByPct(int32_t pct);
    void RecoverMoveSpeed();
    // The own facing turned towards the target by at most the turning speed of this step;
    // unchanged within 1 degree.
    engine::Vector2 GetDir(const IFighter& target, int32_t deltaTime) const;
    // The first other ship whose collision circle overlaps this ship's, kept in the
    // context; null when none.
    AirShipBase* CheckCollideOtherShip();
    // Only the local main mother ship while its joystick is pushed.
    bool CheckJoystickReady() const;
    void Clear() override;

    float Speed() const { return m_Speed; }
    float RotateTargetMoveSpeed() const { return m_RotateTargetMoveSpeed; }

protected:
    AirShipBase& Ship() const;
    static FighterLogicColletion* Registry();
    // The fighter under the context's target serial while the registry holds it.
    IFighter* Target() const;
    // A collision that blocks: found, and the ship has no ColliderDisapear flag.
    bool IsBlockedByCollision();
    void Change(const std::string& stateName) const;
    // The checks that open the approach and the circling: the ship may move, its target is
    // there, no ship blocks it and the joystick is not pushed. The target, or null when the
    // ship stays this step (after changing state where a check says so).
    IFighter* TargetToEngage();
    // The facing turned towards `to` (a direction) by the rule of GetDir.
    engine::Vector2 TurnTowards(engine::Vector2 to, int32_t deltaTime) const;

    float m_Speed = 2.0f;
    float m_CirlePathRadius = 5.0f;
    float m_SelfRotationSpeed = 5.0f;
    float m_CircleRangeMin = 10.0f;
    float m_CircleRangeMax = 15.0f;
    float m_RotateTargetMoveSpeed = 1.0f;
    float m_CircleRangeInterval = 1.0f;
    float m_CollideVelocityScale = 1.0f;
    int32_t m_SubShipID = 0;
    AirShipAIContext* m_Context = nullptr;
    game::AirShipData* airShipData = nullptr;
    int32_t m_AlarmCheckerID = 0;
    float m_InitSpeed = 0.0f;
    float m_InitRotateTargetMoveSpeed = 0.0f;
};

}  // namespace game
