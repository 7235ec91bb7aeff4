#pragma once

// Fills the room record from the battle server's replies: a full enter reply replaces
// every list, a room refresh (ProtoGalaxyRoomInfo) only the fighters, star ports and mines.

#include <memory>

#include "galaxy/objects/GalaxyRoomInfo.h"
#include "protocol/messages/galaxy_entry.pb.h"

namespace game::GalaxyRoomData {

void Init(GalaxyRoomInfo& data, const pb::S2CEnterGalaxyRoom& res);
void Parse(GalaxyRoomInfo& data, const pb::ProtoGalaxyRoomInfo& res);
// Stores the own record (ResetMyFinghtInfo).
void ResetMyFinghtInfo(GalaxyRoomInfo& data, std::shared_ptr<pb::ProtoFighterInfo> fighterInfo);
// Sets the own energy and tells Lua; nothing without an own record.
void UpdateShipEnergy(GalaxyRoomInfo& data, float curEnergy);

}  // namespace game::GalaxyRoomData
