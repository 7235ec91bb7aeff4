#pragma once

// The logic server's galaxy messages as the galaxy world answers them: the galaxy lists
// that precede entering, the gates, the star-port lists, the union suns and ports, the
// marked galaxies, and the room that a new battle-server room replaces. Installed on
// LogicServerStub. Main thread.

#include "network/ILogicGalaxyHandlers.h"

namespace game {

class GalaxyLogicHandlers final : public ILogicGalaxyHandlers {
public:
    bool RoomIsOn() override;
    void ExitRoom() override;
    void SetGalalxyRoom(const pb::ProtoBattleRoomInfo& battleRoom) override;
    void OnS2CGetAllGalaxyInfo(const pb::S2CGetAllGalaxyInfo& message) override;
    void OnS2CGetAllGalaxyDoors(const pb::S2CGetAllGalaxyDoors& message) override;
    void OnS2CGetGalaxyStarPortInfo(const pb::S2CGetGalaxyStarPortInfo& message) override;
    void OnS2CGetAllGalaxySunGens(const pb::S2CGetAllGalaxySunGens& message) override;
    void OnS2CGetGensGalaxyPorts(const pb::S2CGetGensGalaxyPorts& message) override;
    void SetGalaxyMark(const std::vector<int32_t>& markGalaxyIds) override;

    // The process's one instance, installed on LogicServerStub.
    static GalaxyLogicHandlers& Install();
};

}  // namespace game
