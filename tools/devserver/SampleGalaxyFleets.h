#pragma once

// The dev server's galaxy battles on the sample content: the battle records of the fleets
// that fight in the sample galaxy. A galaxy fight is fought ship against ship, so the
// ships carry the sample's ship-hitting weapons (equipment 11, cannons of skill 111, and 12,
// a laser of skill 112) in place of the chapter's, whose skills aim at monsters only.

#include <cstdint>
#include <string>

#include "protocol/messages/common.pb.h"

namespace devserver {

// A galaxy fleet's battle record: ship 1001 with its two cannons and its laser, and the
// chapter's combat numbers (hp 20000, shield 5000).
game::pb::ProtoBattlePlayerInfo GalaxyFleetPlayer(int64_t playerId, const std::string& name);

// Another player's fleet in the sample room, as a fleet battle meets it: the same ship and
// weapons with half the hit points (hp 10000, shield 2500), so the sample's fleet wins.
game::pb::ProtoBattlePlayerInfo RivalFleetPlayer(int64_t playerId, const std::string& name);

// The star port's guard (player 900): ship 1002 with one cannon, weaker than a fleet
// (hp 6000, shield 1000), so a port challenge is won in about half a minute of battle.
game::pb::ProtoBattlePlayerInfo PortGuardPlayer();

}  // namespace devserver
