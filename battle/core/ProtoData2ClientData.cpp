// The layouts of the battle-start messages: which players and ships each side
// brings, in which order, and the values particular to each mode.

#include "battle/core/ProtoData2ClientData.h"

#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "battle/core/RequireRow.h"
#include "config/tables/CSVStellarMonsteConfig.h"
#include "config/tables/CSVUnionBoss.h"
#include "core/util/Exceptions.h"
#include "network/PlayerManager.h"
#include "platform/engine/Debug.h"
#include "protocol/messages/arena.pb.h"
#include "protocol/messages/chapter.pb.h"
#include "protocol/messages/common.pb.h"
#include "protocol/messages/double_challenge.pb.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/messages/galaxy_challenge.pb.h"
#include "protocol/messages/galaxy_objects.pb.h"
#include "protocol/messages/gens_activity.pb.h"
#include "protocol/messages/shared_records.pb.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Result = ProtoData2ClientData::Result;

// Builds the data of one message; a failure is logged and gives null.
template <class Message, class Build>
Result Convert(Build&& build) {
    // The data is handed out only when the whole build succeeds. An exception halfway drops
    // everything filled in so far, so a caller gets either a complete battle or null.
    auto data = std::make_shared<BattleData>();
    try {
        build(*data);
        return data;
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format("no battle from {0}: {1}", Message::Info().name, e.what()));
        return nullptr;
    }
}

// A record the conversion relies on, which the message may lack.
template <class Record>
Record& Need(Record* record, std::string_view field) {
    // Called within a Convert build, whose catch turns the exception into a log line and a null
    // result. An absent own record, for example, is reported as "battleInfo is missing".
    if (!record) throw ArgumentException(fmt::format("{0} is missing", field));
    return *record;
}

int64_t SignedInPlayerId() { return Player::PlayerManager::Instance().GetPlayerID(); }

// How the ships of one player record enter the battle.
struct Side {
    // Sides are written as positional braces, so the order of these fields is part of every use:
    // in {Freedom, Defense, id, false, true} the false is isGalaxyFight and the true is
    // collectSuperWeapons.
    EBattleType battleType;
    EFactionType faction;
    // The id given to the ship conversion, which need not be that of the player record: the
    // monsters of a room and the friend's ships use 0.
    int64_t playerId;
    bool isGalaxyFight = false;
    // The modes that collect super weapons list those of the starting ships in the data.
    bool collectSuperWeapons = false;
    // A multiplayer room takes the own main ship only from the local player.
    bool mayHoldMainShip = true;
};

// Takes the id from the side and not from the player record, since the two can differ.
std::unique_ptr<AirShipInfo> ConvertShip(const pb::ProtoBattlePlayerInfo& player, const pb::ProtoBattleShipInfo& ship,
                                         const Side& side) {
    return ProtoData2ClientData::GetAirShipInfo(side.battleType, player, ship, side.faction, side.playerId,
                                                side.isGalaxyFight);
}

// Appends to what the data already holds, so the order in which the layouts call this for the two
// sides is the order of the ships in AirShipInfos.
void AddStartShips(BattleData& data, const pb::ProtoBattlePlayerInfo& player, const Side& side) {
    for (const pb::ProtoBattleShipInfo& shipInfo : player.shipInfos()) {
        auto ship = ConvertShip(player, shipInfo, side);
        if (side.collectSuperWeapons) {
            // Plain pointers into the ship's own weapon list. They stay valid only while that ship
            // lives, which the data ensures by owning it in AirShipInfos.
            for (const auto& weapon : ship->SuperWeaponInfos) data.SuperWeaponInfos.push_back(weapon.get());
        }
        // If a side brings several main ships, the last one wins, as each overwrites the pointer.
        // SetEnemyMainShipState later relies on the Attacker pointer set here.
        if (ship->IsMain && side.mayHoldMainShip) {
            if (side.faction == EFactionType::Defense) data.SelfMainAirShipInfo = ship.get();
            if (side.faction == EFactionType::Attacker) data.EnemyMainAirShipInfo = ship.get();
        }
        // Comes last because the move empties `ship`, which the lines above still read. The ship
        // object does not move, so the pointers taken from it stay good.
        data.AirShipInfos.push_back(std::move(ship));
    }
}

// Reinforcements go to their own list. They are neither searched for super weapons nor considered
// as main ship, whatever the side's flags say.
void AddAidShips(BattleData& data, const pb::ProtoBattlePlayerInfo& player, const Side& side) {
    for (const pb::ProtoBattleShipInfo& shipInfo : player.aidShipInfos())
        data.AidShipInfos.push_back(ConvertShip(player, shipInfo, side));
}

// The guild star port converts the enemy's reinforcements but does not keep
// them, as the game always did; a missing row there still stops the battle.
void ConvertAidShipsOnly(const pb::ProtoBattlePlayerInfo& player, const Side& side) {
    for (const pb::ProtoBattleShipInfo& shipInfo : player.aidShipInfos()) ConvertShip(player, shipInfo, side);
}

// The enemy main ship of a boss fight starts with the server's hit points and
// shield, held in 32 bits.
void SetEnemyMainShipState(BattleData& data, int64_t hp, int64_t shield) {
    // Works only after AddStartShips has run for the Attacker side, as that sets the pointer. A
    // side without a main ship makes the whole conversion fail. Values up to 2147483647 pass the
    // casts unchanged.
    AirShipInfo& boss = Need(data.EnemyMainAirShipInfo, "the enemy side's main ship");
    boss.Shield = static_cast<int32_t>(shield);
    boss.Hp = static_cast<int32_t>(hp);
}

// Arena-like modes: the opponent's name and robot id.
void SetEnemy(BattleData& data, const pb::ProtoBattlePlayerInfo& other) {
    data.EnemyRoboId = other.robotId();
    data.EnemyPlayerName = other.playerName();
}

// Star-port and planet fights against another player's fleet.
template <class Message>
Result GalaxyDuel(const Message& message, int32_t galaxyBattleType) {
    return Convert<Message>([&](BattleData& data) {
        // Both records are checked before anything is converted, so a message lacking one side
        // fails at once.
        const auto& own = Need(message.battleInfo(), "battleInfo");
        const auto& other = Need(message.otherBattleInfo(), "otherBattleInfo");
        data.DungeonID = ProtoData2ClientData::PVPDungeonID;
        data.GalaxyBattleType = galaxyBattleType;
        // Set before the ships are added, because the sides below read both ids back from the
        // data.
        data.GalaxyPlayerId = own.playerId();
        data.GalaxyEnemyId = other.playerId();
        SetEnemy(data, other);
        ProtoData2ClientData::CreateMultiPlayerInfo(data, own, EFactionType::Defense);
        ProtoData2ClientData::CreateMultiPlayerInfo(data, other, EFactionType::Attacker);
        // Own ships come first, then the enemy's. Neither side's reinforcements are read here, and
        // no super weapons are collected.
        AddStartShips(data, own, {EBattleType::PVP, EFactionType::Defense, data.GalaxyPlayerId});
        AddStartShips(data, other, {EBattleType::PVP, EFactionType::Attacker, data.GalaxyEnemyId});
    });
}

// The freedom battles: own ships and reinforcements, then the other side's.
void FreedomLayout(BattleData& data, const pb::ProtoBattlePlayerInfo* ownInfo,
                   const pb::ProtoBattlePlayerInfo* otherInfo, int32_t chapterId, bool keepEnemyAid = true) {
    // Shared by the freedom, star port, monster and boss conversions. Callers that change the
    // enemy's main ship do so after this returns, when that ship exists.
    const auto& own = Need(ownInfo, "battleInfo");
    const auto& other = Need(otherInfo, "otherBattleInfo");
    data.DungeonID = chapterId;
    data.MyMaxAirShipCnt = own.maxShipCnt();
    ProtoData2ClientData::CreateMultiPlayerInfo(data, own, EFactionType::Defense);
    ProtoData2ClientData::CreateMultiPlayerInfo(data, other, EFactionType::Attacker);
    // Both sides collect super weapons, so data.SuperWeaponInfos holds those of the own starting
    // ships followed by the enemy's.
    const Side ownSide{EBattleType::Freedom, EFactionType::Defense, own.playerId(), false, true};
    AddStartShips(data, own, ownSide);
    AddAidShips(data, own, ownSide);
    const Side otherSide{EBattleType::Freedom, EFactionType::Attacker, other.playerId(), false, true};
    AddStartShips(data, other, otherSide);
    // With 3 starting ships and 2 reinforcements of its own against 4 and 1, the data ends with 7
    // ships in AirShipInfos and 3 in AidShipInfos, or 2 there when the enemy's reinforcements are
    // not kept.
    if (keepEnemyAid) {
        AddAidShips(data, other, otherSide);
    } else {
        ConvertAidShipsOnly(other, otherSide);
    }
}

// Fits messages that name their parts battleInfo, otherBattleInfo and chapterId; those with
// another field name or extra values call FreedomLayout themselves.
template <class Message>
Result Freedom(const Message& message) {
    return Convert<Message>([&](BattleData& data) {
        FreedomLayout(data, message.battleInfo(), message.otherBattleInfo(), message.chapterId());
    });
}

}  // namespace

MultiPlayerInfo& ProtoData2ClientData::CreateMultiPlayerInfo(BattleData& battleData,
                                                             const pb::ProtoBattlePlayerInfo& playerInfo,
                                                             EFactionType factionType) {
    const int64_t playerId = playerInfo.playerId();
    // An id of 0 is logged but not refused: the record is still made and stored under the key 0.
    if (playerId == 0) engine::Debug::LogError("CreateMultiPlayerInfo创建异常：playeid 为 0");
    // A second call for the same id changes nothing in the stored record, not even its faction,
    // and returns it. The room conversion depends on getting this reference to fill in its own
    // values.
    if (auto* existing = battleData.multiPlayerInfos.Find(playerId)) {
        engine::Debug::LogError(fmt::format("CreateMultiPlayerInfo创建异常：重复创建 playerId 为{0}", playerId));
        return **existing;
    }
    auto info = std::make_unique<MultiPlayerInfo>();
    info->playerId = playerId;
    info->playerIcon = playerInfo.iconId();
    info->playerHeadFame = playerInfo.headFrameId();
    info->playerName = playerInfo.playerName();
    info->playLevel = playerInfo.battleLicenceLv();
    info->fightValue = playerInfo.power();
    info->factionType = factionType;
    // Taken before the move into the dictionary. The record stays at its heap address, so the
    // reference is good for as long as the dictionary keeps the entry.
    MultiPlayerInfo& registered = *info;
    battleData.multiPlayerInfos.Add(playerId, std::move(info));
    return registered;
}

// Fills in the player's side alone: no Attacker record or ship is added, so the enemy main ship is
// left unset here.
Result ProtoData2ClientData::ProtoPVEBattleData2BattleData(const pb::S2CChallengeChapter& message) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoPVEBattleData2BattleData, Result, message);
    return Convert<pb::S2CChallengeChapter>([&](BattleData& data) {
        const auto& player = Need(message.battlePlayerInfo(), "battlePlayerInfo");
        data.DungeonID = message.chapterId();
        data.MileAge = message.mileAge();
        data.SurplusPickNum = message.leftFlotsamCnt();
        CreateMultiPlayerInfo(data, player, EFactionType::Defense);
        const Side side{EBattleType::PVE, EFactionType::Defense, player.playerId(), false, true};
        AddStartShips(data, player, side);
        AddAidShips(data, player, side);
    });
}

Result ProtoData2ClientData::ProtoPVPBattleData2BattleData(const pb::S2CJJCFight& message, bool isGalaxyFight) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoPVPBattleData2BattleData, Result, message, isGalaxyFight);
    return Convert<pb::S2CJJCFight>([&](BattleData& data) {
        const auto& own = Need(message.battleInfo(), "battleInfo");
        const auto& other = Need(message.otherBattleInfo(), "otherBattleInfo");
        data.DungeonID = PVPDungeonID;
        // This id comes from the message itself, whereas the enemy's record and ships below take
        // theirs from otherBattleInfo.
        data.EnemyPlayerId = message.playerId();
        data.PVPFightType = message.type();
        SetEnemy(data, other);
        data.MyPVPRank = message.myRank();
        // The opponent is added before the own side, the reverse of GalaxyDuel, so the Attacker
        // ships stand first in AirShipInfos. The flag isGalaxyFight goes to the ships of both
        // sides.
        CreateMultiPlayerInfo(data, other, EFactionType::Attacker);
        AddStartShips(data, other, {EBattleType::PVP, EFactionType::Attacker, other.playerId(), isGalaxyFight});
        CreateMultiPlayerInfo(data, own, EFactionType::Defense);
        AddStartShips(data, own, {EBattleType::PVP, EFactionType::Defense, own.playerId(), isGalaxyFight});
    });
}

Result ProtoData2ClientData::ProtoPVPBattleData2BattleData(const pb::S2CChallangeGalaxyEnemy& message) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoPVPBattleData2BattleData2, Result, message);
    return Convert<pb::S2CChallangeGalaxyEnemy>([&](BattleData& data) {
        const auto& own = Need(message.battleInfo(), "battleInfo");
        const auto& other = Need(message.otherBattleInfo(), "otherBattleInfo");
        data.DungeonID = PVPDungeonID;
        // The conversions that go through GalaxyDuel store 2 and 3 in this field.
        data.GalaxyBattleType = 1;
        data.GalaxyPlayerId = own.playerId();
        data.GalaxyEnemyId = other.playerId();
        SetEnemy(data, other);
        data.OtherEnergyPrepareCostRate = message.otherEnergyPrepareCostRate();
        // As in the arena conversion, the enemy's record and ships precede the own ones. The sides
        // read the ids stored above, so those assignments have to stay in front.
        CreateMultiPlayerInfo(data, other, EFactionType::Attacker);
        AddStartShips(data, other, {EBattleType::PVP, EFactionType::Attacker, data.GalaxyEnemyId});
        CreateMultiPlayerInfo(data, own, EFactionType::Defense);
        AddStartShips(data, own, {EBattleType::PVP, EFactionType::Defense, data.GalaxyPlayerId});
    });
}

// The same message type also has a freedom conversion below, with reinforcements and the message's
// chapter; the caller picks the layout by the method it calls.
Result ProtoData2ClientData::ProtoPVPBattleData2BattleData(const pb::S2CStarPortChallenge& message) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoPVPBattleData2BattleData3, Result, message);
    return GalaxyDuel(message, 2);
}

// Differs from the star port duel only in the GalaxyBattleType it stores. This message, too, has a
// freedom conversion of its own.
Result ProtoData2ClientData::ProtoPVPBattleData2BattleData(const pb::S2CGalaxyPlanetChallenge& message) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoPVPBattleData2BattleData4, Result, message);
    return GalaxyDuel(message, 3);
}

Result ProtoData2ClientData::ProtoFriendBattleData2BattleData(const pb::S2CFriendBattle& message) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoFriendBattleData2BattleData, Result, message);
    return Convert<pb::S2CFriendBattle>([&](BattleData& data) {
        const auto& self = Need(message.selfBattleInfo(), "selfBattleInfo");
        const auto& friendInfo = Need(message.friendBattleInfo(), "friendBattleInfo");
        data.DungeonID = PVPDungeonID;
        SetEnemy(data, friendInfo);
        // The player records are made in this fixed order; only the order of the ships depends on
        // who started the fight.
        CreateMultiPlayerInfo(data, self, EFactionType::Defense);
        CreateMultiPlayerInfo(data, friendInfo, EFactionType::Attacker);
        const auto addSelf = [&] {
            // The own ships are converted with the starter's id and the friend's with 0, while the
            // two player records keep the ids of their own messages.
            AddStartShips(data, self, {EBattleType::PVP, EFactionType::Defense, message.startPlayerId()});
        };
        const auto addFriend = [&] { AddStartShips(data, friendInfo, {EBattleType::PVP, EFactionType::Attacker, 0}); };
        // Puts the starter's ships first. Say player 7 starts against player 9 and each receives
        // its own record as selfBattleInfo: 7 adds self and then friend, 9 adds friend and then
        // self, so both lists begin with the ships of 7.
        if (message.startPlayerId() == SignedInPlayerId()) {
            addSelf();
            addFriend();
        } else {
            addFriend();
            addSelf();
        }
    });
}

Result ProtoData2ClientData::ProtoFreedomBattleData2BattleData(const pb::S2CChallengeFreeBattleChapter& message) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoFreedomBattleData2BattleData, Result, message);
    return Freedom(message);
}

Result ProtoData2ClientData::ProtoFreedomBattleData2BattleData(const pb::S2CGalaxyNPCChallenge& message) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoFreedomBattleData2BattleData2, Result, message);
    return Freedom(message);
}

Result ProtoData2ClientData::ProtoFreedomBattleData2BattleData(const pb::S2CChallengeMonsterMine& message) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoFreedomBattleData2BattleData3, Result, message);
    return Freedom(message);
}

Result ProtoData2ClientData::ProtoFreedomBattleData2BattleData(const pb::S2CChallengeEntrustChapter& message) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoFreedomBattleData2BattleData4, Result, message);
    return Convert<pb::S2CChallengeEntrustChapter>([&](BattleData& data) {
        // This message spells its chapter field differently, so the Freedom template does not fit
        // it; the layout is otherwise the same.
        FreedomLayout(data, message.battleInfo(), message.otherBattleInfo(), message.chapaterId());
    });
}

Result ProtoData2ClientData::ProtoFreedomBattleData2BattleData(const pb::S2CStarPortChallenge& message) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoFreedomBattleData2BattleData5, Result, message);
    return Freedom(message);
}

Result ProtoData2ClientData::ProtoFreedomBattleData2BattleData(const pb::S2CStarPortGensChallenge& message) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoFreedomBattleData2BattleData6, Result, message);
    return Convert<pb::S2CStarPortGensChallenge>([&](BattleData& data) {
        // The false leaves the enemy's reinforcements out of AidShipInfos, though they are still
        // converted.
        FreedomLayout(data, message.battleInfo(), message.otherBattleInfo(), message.chapterId(), false);
        // Has to follow the layout, which creates the enemy main ship and replaces nothing
        // afterwards.
        SetEnemyMainShipState(data, message.bossHp(), message.bossShield());
    });
}

Result ProtoData2ClientData::ProtoFreedomBattleData2BattleData(const pb::S2CChallengeBattleSunMonster& message) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoFreedomBattleData2BattleData7, Result, message);
    return Convert<pb::S2CChallengeBattleSunMonster>([&](BattleData& data) {
        // Checked before the layout, so a message without monster data fails before any ship is
        // converted.
        const auto& monster = Need(message.monsterInfo(), "monsterInfo");
        FreedomLayout(data, message.battleInfo(), message.otherBattleInfo(), message.chapterId());
        data.monsterId = monster.monsterId();
        data.monsterSrlId = monster.srlId();
        // Only monsters whose row has iType 1 take hit points and shield from the message; for the
        // others the enemy main ship keeps what its conversion gave it, and a missing main ship is
        // no error.
        if (RequireRow<CSV::CSVStellarMonsteConfig>(monster.monsterId())->iType == 1) {
            SetEnemyMainShipState(data, monster.bossHp(), monster.shield());
        }
    });
}

Result ProtoData2ClientData::ProtoFreedomBattleData2BattleData(const pb::S2CGalaxyPlanetChallenge& message) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoFreedomBattleData2BattleData8, Result, message);
    return Freedom(message);
}

Result ProtoData2ClientData::ProtoChallengeGensBossData(const pb::S2CChallengeGensBoss& message) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoChallengeGensBossData, Result, message);
    return Convert<pb::S2CChallengeGensBoss>([&](BattleData& data) {
        data.BossId = message.bossId();
        // The dungeon comes from the boss's table row and not from a chapter in the message. It is
        // looked up first because the layout stores it as DungeonID.
        const int32_t barrierId = RequireRow<CSV::CSVUnionBoss>(message.bossId())->iBarrierID;
        FreedomLayout(data, message.battleInfo(), message.otherBattleInfo(), barrierId);
        SetEnemyMainShipState(data, message.bossHp(), message.shield());
    });
}

Result ProtoData2ClientData::ProtoMultiPersonData2BattleData(const pb::S2CRoomStart& message) {
    HOTFIX_HOOK(methods::ProtoData2ClientData::ProtoMultiPersonData2BattleData, Result, message);
    return Convert<pb::S2CRoomStart>([&](BattleData& data) {
        const auto& room = Need(message.roomInfo(), "roomInfo");
        const auto& monsters = Need(message.monsterInfo(), "monsterInfo");
        data.DungeonID = room.chapterId();
        // Taken from the monsters' record, while the dungeon and room ids come from the room.
        data.FreeBattleId = monsters.robotId();
        data.roomId = room.roomId();
        const int64_t signedInId = SignedInPlayerId();
        for (const pb::ProtoBattlePlayerInfo& player : room.playerInfos()) {
            // A repeated id hands back the first record, which the later player overwrites.
            MultiPlayerInfo& info = CreateMultiPlayerInfo(data, player, EFactionType::Defense);
            info.playerName = player.playerName();
            info.playerId = player.playerId();
            info.fightValue = player.power();
            // Set before the side is built, which passes it on as mayHoldMainShip.
            info.self = player.playerId() == signedInId;
            info.leader = player.playerId() == room.roomPlayerId();
            info.playerIcon = player.iconId();
            info.playerHeadFame = player.headFrameId();
            info.playLevel = player.battleLicenceLv();
            // In a room of players 11, 12 and 13 with 12 signed in, the starting ships and super
            // weapons of all three are added, but SelfMainAirShipInfo can come only from 12.
            // Without the last value, a later player's main ship would replace it.
            const Side side{EBattleType::Freedom, EFactionType::Defense, player.playerId(), false, true, info.self};
            AddStartShips(data, player, side);
            // The other players' reinforcements are neither converted nor listed.
            if (info.self) AddAidShips(data, player, side);
        }
        // The monsters get the id 0 and no player record. mayHoldMainShip keeps its default of
        // true, so their main ship becomes EnemyMainAirShipInfo.
        const Side monsterSide{EBattleType::Freedom, EFactionType::Attacker, 0, false, true};
        // Added after the loop, so the monsters follow the ships of every player in the room.
        AddStartShips(data, monsters, monsterSide);
        AddAidShips(data, monsters, monsterSide);
    });
}

}  // namespace game
