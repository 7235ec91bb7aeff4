#pragma once

// The mother ship's tactics Follow: it catches up with a ship of its own side, named by
// that ship's server serial, then roams close around it, switching between the two
// states; when the followed ship is gone it gives the tactics up and fights on its own.

#include <cstdint>

#include "battle/units/AirShipAIState.h"
#include "config/tables/CSVAirShipConfig.h"
#include "core/pool/ListRecycle.h"

namespace game {

class AirShipLogic;

// What both follow states share: the search for the followed ship and giving up.
class AirShipFollowStateBase : public AirShipAIState {
public:
    static constexpr int32_t FOLLOW_BUFF_ID = 4;

    void OnInit() override;
    void Exit() override;
    void Clear() override;

    AirShipLogic* FollowTeammate() const { return m_FollowTeammate; }

protected:
    // The first mother ship of the own side with the followed server serial.
    void FindFollowShip();
    // The followed ship is registered and exists.
    bool FollowShipExists() const;
    void GiveUp();
    // The follow point: iFollowCircleRange behind the followed ship.
    engine::Vector2 FollowPoint() const;
    float FollowCircleRange() const;

    AirShipLogic* m_OwnShipLogic = nullptr;
    ListRecycle<IFighter*> m_AirShipList;
    AirShipLogic* m_FollowTeammate = nullptr;
    uint32_t m_FollowTeammateSrl = 0;
    CSV::CSVAirShipConfig::Ptr m_OwnShipConfig;
    int64_t m_TacticsFollowShipSrl = 0;
    bool m_FindFollowShip = false;
};

// Catching up.
class AirShipFollowTeammateState final : public AirShipFollowStateBase {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
    // Towards the follow point at the circling speed; away from it within 1 unit.
    engine::Vector2 GetNewPos(int32_t deltaTime) const;
    // Within iFollowCircleRange and facing within 10 degrees of the followed ship.
    bool CheckIsInFollowRange() const;

private:
    void FindAndHold();
};

// Roaming near the followed ship.
class AirShipFollowTeammateFreeState final : public AirShipFollowStateBase {
public:
    void Enter() override;
    void Update(int32_t deltaTime) override;
    // Two draws: k in [1, 2], then an angle in [0, 360]: a point k units from the follow
    // point.
    engine::Vector2 GetTargetPos() const;

private:
    engine::Vector2 m_TargetPos;
};

}  // namespace game
