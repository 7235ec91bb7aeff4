#pragma once

// What the logic server's galaxy messages ask of the galaxy world, which the network cannot
// name: the room a new battle-server room replaces, and one operation per galaxy list. The
// galaxy world installs it on LogicServerStub. Main thread.

#include "network/LogicServerStub_Base.h"

namespace game {

class ILogicGalaxyHandlers {
public:
    virtual ~ILogicGalaxyHandlers() = default;

    // Entering a room: whether the current room exists and is on, leaving it (with the
    // break effect), and keeping the new battle-server room for the later exit.
    virtual bool RoomIsOn() = 0;
    virtual void ExitRoom() = 0;
    virtual void SetGalalxyRoom(const pb::ProtoBattleRoomInfo& battleRoom) = 0;

    virtual void OnS2CGetAllGalaxyInfo(const pb::S2CGetAllGalaxyInfo& message) = 0;
    virtual void OnS2CGetAllGalaxyDoors(const pb::S2CGetAllGalaxyDoors& message) = 0;
    virtual void OnS2CGetGalaxyStarPortInfo(const pb::S2CGetGalaxyStarPortInfo& message) = 0;
    virtual void OnS2CGetAllGalaxySunGens(const pb::S2CGetAllGalaxySunGens& message) = 0;
    virtual void OnS2CGetGensGalaxyPorts(const pb::S2CGetGensGalaxyPorts& message) = 0;
    // S2CGalaxyMark and S2CGetMarkGalaxy: the marked galaxies.
    virtual void SetGalaxyMark(const std::vector<int32_t>& markGalaxyIds) = 0;
};

}  // namespace game
