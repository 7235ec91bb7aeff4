#pragma once

// The auto-run: takes the own ship to a coordinate of a galaxy any number of gate jumps
// away. In each galaxy it picks the first gate (in the server's order) leading to the next
// galaxy of the route, moves the ship there, waits for the ship to stop next to it, has the
// jump effect played and asks the galaxy manager to enter the next galaxy; each galaxy
// entered plans again from there, and the target galaxy ends with a move to the coordinate.
// One instance, the galaxy manager's RunMgr, ticked after the ring task. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "protocol/messages/galaxy_entry.pb.h"

namespace game {

class GalaxyRoom;

class GalaxyRunMgr {
public:
    using DoorDict = std::map<int32_t, std::vector<std::shared_ptr<pb::ProtoGalaxyDoorInfo>>>;

    // Squared stop distances: at the final coordinate, towards a gate, and the reach
    // within which a stopped ship counts as at the gate.
    static constexpr float FINAL_STOP_SQR = 600.0f;
    static constexpr float GATE_STOP_SQR = 900.0f;
    static constexpr float GATE_REACH_SQR = 1000.0f;

    // Keeps the gate table (not owned; the room's, which lives for the process).
    void Init(const DoorDict* galaxyDoorDict);
    void SetAutoRunto(int32_t tgtGalaxyId, engine::Vector2 tgtMoveCoord);
    void RunTo(int32_t tgtGalaxyId, engine::Vector2 tgtMoveCoord);
    void Move();
    void SetAuto(bool isAuto);
    void GotoCoordinate(engine::Vector2 tgtCoord);
    void GotoPortal(int32_t portalId);
    void CheckGateFunc();
    void Update();
    // Whether Update would do more than return: the manager's room is there and on.
    bool HasFrameWork() const;
    void OnSwitchGalaxy();
    void ShowFindPath();
    void Stop();
    void Clear();

    bool IsAuto() const { return isAuto; }
    int32_t TgtGalaxyId() const { return tgtGalaxyId; }
    int32_t TgtPortalId() const { return tgtPortalId; }
    int32_t NextGalaxyId() const { return nextGalaxyId; }
    const std::vector<int32_t>& PathNodes() const { return pathNodes; }

private:
    enum class Check { None, Gate };

    int32_t curGalaxyId = 0;
    int32_t tgtGalaxyId = 0;
    int32_t tgtPortalId = 0;
    int32_t nextGalaxyId = 0;
    GalaxyRoom* room = nullptr;
    std::vector<int32_t> pathNodes;
    const DoorDict* m_galaxyDoorDict = nullptr;
    engine::Vector2 nextCoord;
    engine::Vector2 finalCoord;
    bool isAuto = false;
    // The check the tick runs while the run is on.
    Check funcPointer = Check::None;
};

}  // namespace game
