#pragma once

#include <cstdint>
#include <memory>

#include "battle/core/AirShipInfo.h"
#include "battle/core/BattleData.h"
#include "battle/core/EBattleType.h"
#include "battle/core/EFactionType.h"
#include "battle/core/MultiPlayerInfo.h"

namespace game::pb {
class ProtoBattlePlayerInfo;
class ProtoBattleShipInfo;
class S2CChallengeChapter;
class S2CJJCFight;
class S2CChallangeGalaxyEnemy;
class S2CStarPortChallenge;
class S2CGalaxyPlanetChallenge;
class S2CFriendBattle;
class S2CChallengeFreeBattleChapter;
class S2CGalaxyNPCChallenge;
class S2CChallengeMonsterMine;
class S2CChallengeEntrustChapter;
class S2CStarPortGensChallenge;
class S2CChallengeBattleSunMonster;
class S2CChallengeGensBoss;
class S2CRoomStart;
}  // namespace game::pb

namespace game {

// Turns the servers' battle-start messages into battle data. Main thread.
//
// Every converter returns new battle data, or null when the message lacks a
// record the battle needs or names a design row that is missing (a ship, level,
// turret, equipment, cultivation, crew, skill attribute, boss or monster row);
// the reason is in the error log, and no battle should start.
class ProtoData2ClientData {
public:
    using Result = std::shared_ptr<BattleData>;

    // The dungeon of the ship-against-ship modes.
    static constexpr int32_t PVPDungeonID = 22222;

    static Result ProtoPVEBattleData2BattleData(const pb::S2CChallengeChapter& message);

    static Result ProtoPVPBattleData2BattleData(const pb::S2CJJCFight& message, bool isGalaxyFight);
    static Result ProtoPVPBattleData2BattleData(const pb::S2CChallangeGalaxyEnemy& message);
    static Result ProtoPVPBattleData2BattleData(const pb::S2CStarPortChallenge& message);
    static Result ProtoPVPBattleData2BattleData(const pb::S2CGalaxyPlanetChallenge& message);

    static Result ProtoFriendBattleData2BattleData(const pb::S2CFriendBattle& message);

    static Result ProtoFreedomBattleData2BattleData(const pb::S2CChallengeFreeBattleChapter& message);
    static Result ProtoFreedomBattleData2BattleData(const pb::S2CGalaxyNPCChallenge& message);
    static Result ProtoFreedomBattleData2BattleData(const pb::S2CChallengeMonsterMine& message);
    static Result ProtoFreedomBattleData2BattleData(const pb::S2CChallengeEntrustChapter& message);
    static Result ProtoFreedomBattleData2BattleData(const pb::S2CStarPortChallenge& message);
    static Result ProtoFreedomBattleData2BattleData(const pb::S2CStarPortGensChallenge& message);
    static Result ProtoFreedomBattleData2BattleData(const pb::S2CChallengeBattleSunMonster& message);
    static Result ProtoFreedomBattleData2BattleData(const pb::S2CGalaxyPlanetChallenge& message);

    static Result ProtoChallengeGensBossData(const pb::S2CChallengeGensBoss& message);

    static Result ProtoMultiPersonData2BattleData(const pb::S2CRoomStart& message);

    // Registers a player of the battle and returns its record; a repeated id
    // logs an error and returns the first record unchanged.
    static MultiPlayerInfo& CreateMultiPlayerInfo(BattleData& battleData, const pb::ProtoBattlePlayerInfo& playerInfo,
                                                  EFactionType factionType);

    // One ship with its sub-ships, turrets, cards, planes, crew bonuses, super
    // weapons and tactics. A missing design row raises KeyNotFoundException.
    static std::unique_ptr<AirShipInfo> GetAirShipInfo(EBattleType battleType,
                                                       const pb::ProtoBattlePlayerInfo& playerInfo,
                                                       const pb::ProtoBattleShipInfo& shipInfo, EFactionType faction,
                                                       int64_t playerId, bool isGalaxyFight);
};

}  // namespace game
