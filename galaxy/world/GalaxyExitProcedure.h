#pragma once

// Keeps the battle-server room for a while after the player leaves the galaxy for the
// main screens, so that coming back soon rejoins it; when the keep time has passed it
// leaves the room (C2SExitGalaxyRoom) and cancels any follow. It also holds the room
// record the galaxy manager rejoins with, tears down the galaxy overlays on the way out
// and starts a return battle that waited for the galaxy. The galaxy manager owns the one
// instance and ticks it each frame. Main thread only.

#include <optional>

#include "protocol/messages/common.pb.h"

namespace game {

class GalaxyExitProcedure {
public:
    GalaxyExitProcedure();
    ~GalaxyExitProcedure();
    GalaxyExitProcedure(const GalaxyExitProcedure&) = delete;
    GalaxyExitProcedure& operator=(const GalaxyExitProcedure&) = delete;

    // The keep time becomes the global "GalaxyShipSaveTime" (0 when absent).
    void Init();
    void MainToGalaxyProcedure();
    void GalaxyToMainProcedure();
    // Counts the frame's game time while the room is kept; past the keep time (strictly)
    // the room is left.
    void Update();
    // Forgets the kept room and leaves it on the battle server.
    void RequestExitRoom();
    const std::optional<pb::ProtoBattleRoomInfo>& galaxyRoom() const { return m_galaxyRoom; }
    void SetGalaxyRoom(const pb::ProtoBattleRoomInfo& galaxyRoom);
    void OnDisconnectBattleServer();
    void Clear();
    void StartBackBattle();

    float fightServerTimeRepeat = 0.0f;
    float fightServerTime = 120.0f;
    bool InGalaxyScene = false;
    bool Counting() const { return m_trigger; }

private:
    void UnregisterDisconnect();

    bool m_trigger = false;
    std::optional<pb::ProtoBattleRoomInfo> m_galaxyRoom;
};

}  // namespace game
