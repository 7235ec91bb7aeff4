#pragma once

// The record of one galaxy room, filled from the battle server's enter-room reply
// (S2CEnterGalaxyRoom) by the galaxy world: the own fighter and the lists the object
// managers build from. It sits here, below the world, because the managers and the
// player state read it. The player state keeps views into these lists rather than
// copies (GalaxyPlayerManager::OreInfos is `mineInfos` itself after a room entry), so
// the record is held by shared pointer.

#include <memory>
#include <vector>

#include "protocol/messages/galaxy_fleet.pb.h"
#include "protocol/messages/galaxy_objects.pb.h"

namespace game {

struct GalaxyRoomInfo {
    std::shared_ptr<pb::ProtoFighterInfo> myFighterInfo;
    std::vector<pb::ProtoFighterInfo> fighterInfos;
    std::vector<pb::ProtoStarPortInfo> starPortInfos;
    std::vector<pb::ProtoStarPortGensInfo> gensPortInfos;
    std::vector<pb::ProtoGalaxyMineInfo> mineInfos;
    std::vector<pb::ProtoSunInfo> sunInfos;
    std::vector<pb::ProtoRockBeltInfo> rockBeltInfos;
    std::vector<pb::ProtoNebulaInfo> nebulaInfos;
    std::vector<pb::ProtoPlanetInfo> planetInfos;
    std::vector<pb::ProtoNPCInfo> npcInfos;
    std::vector<pb::ProtoBattleSunMonsterInfo> sunMonsterInfos;
    std::vector<pb::ProtoPlayerStarPortInfo> playerStarPortInfos;
};

}  // namespace game
