/*
 * Gives the client one sending operation per request that the battle server takes.
 * BATTLE_SERVER_REQUESTS is the single list of message names, and the class passes it to
 * GAME_PROXY_REQUESTS, which turns the entries into members, so a request is added by adding a
 * line to the list rather than by writing a method. The entries stand in slot order, so their
 * positions carry meaning and should not be sorted or regrouped. Every entry but the last ends in
 * a backslash; when one is appended, the line before it needs a backslash too.
 */
#pragma once

#include <memory>

#include "protocol/messages/fight_room.pb.h"
#include "protocol/messages/galaxy_challenge.pb.h"
#include "protocol/messages/galaxy_entry.pb.h"
#include "protocol/messages/galaxy_follow.pb.h"
#include "protocol/messages/galaxy_planet.pb.h"
#include "protocol/messages/galaxy_trade.pb.h"
#include "protocol/messages/login.pb.h"
#include "network/ServerProxy.h"

// The requests the battle server takes, in slot order.
#define BATTLE_SERVER_REQUESTS(X)         \
    X(C2SGm)                              \
    X(C2SFightPing)                       \
    X(C2SEnterFightRoom)                  \
    X(C2SChangeGalaxyPosition)            \
    X(C2SChallangeGalaxyEnemy)            \
    X(C2SStarPortChallenge)               \
    X(C2SStarPortChallengeResult)         \
    X(C2SNotifyGalaxyBattleResult)        \
    X(C2SExitGalaxyRoom)                  \
    X(C2SDefendStarPort)                  \
    X(C2SGetGalaxyDefendInfo)             \
    X(C2SBuyStarPortItem)                 \
    X(C2SGalaxyMine)                      \
    X(C2SChallengeEntrustChapter)         \
    X(C2SNotifyEntrustChapterResult)      \
    X(C2SGetGalaxyEntrustInfo)            \
    X(C2SFinishEntrust)                   \
    X(C2SGetGalaxyRoomLineInfo)           \
    X(C2SChooseGalaxyRoom)                \
    X(C2SCostEnergy)                      \
    X(C2SRecoveryAllEnergy)               \
    X(C2SRecoveryEnergy)                  \
    X(C2SGetStarPortShopItemInfo)         \
    X(C2SLocateGensGalaxyPort)            \
    X(C2SGetStarPortGensInfo)             \
    X(C2SStarPortGensChallenge)           \
    X(C2SStarPortGensChallengeResult)     \
    X(C2SGalaxyNPCChallenge)              \
    X(C2SGalaxyNPCChallengeResult)        \
    X(C2SChallengeMonsterMine)            \
    X(C2SChallengeMonsterMineResult)      \
    X(C2SGetGalaxyPlanetInfo)             \
    X(C2SGalaxyPlanetChallenge)           \
    X(C2SGetGalaxyPlanetDefendHistory)    \
    X(C2SGalaxyPlanetChallengeResult)     \
    X(C2SRecycleMine)                     \
    X(C2SGensGalaxyPortSkip)              \
    X(C2SPlanetShopSetting)               \
    X(C2SPlanetItemLevelUp)               \
    X(C2SBuyPlanetItem)                   \
    X(C2SGetPlanetShopItemInfo)           \
    X(C2SAcceptEntrust)                   \
    X(C2SForgiveEntrust)                  \
    X(C2SGetStarPortEntrustInfo)          \
    X(C2SPlanetChangeName)                \
    X(C2SPlanetPullBack)                  \
    X(C2SChallengeBattleSunMonster)       \
    X(C2SChallengeBattleSunMonsterResult) \
    X(C2SStartBattleSun)                  \
    X(C2SLocatePlayerStarPort)            \
    X(C2SGetSelfPlayerStarPort)           \
    X(C2SCancelFollow)                    \
    X(C2SNotifyFollowSkipGalaxy)          \
    X(C2SClearFollow)                     \
    X(C2SAddToScreen)                     \
    X(C2SStopDeclareBattleSun)

namespace game {

// Requests to the battle server: each operation encodes its request and
// queues it on the connection under the request's command id.
class BattleServerProxy : public ServerProxy {
public:
    // The sender is shared: the proxy moves its own copy of the pointer into ServerProxy and keeps
    // no state beside it, so whoever else holds the sender can go on using it.
    explicit BattleServerProxy(std::shared_ptr<IPacketSender> sender) : ServerProxy(std::move(sender)) {}

    // Expands inside the public section, so the operations are open to callers. The names in the
    // list are the pb message types, and their headers have to be included above for this line to
    // compile.
    GAME_PROXY_REQUESTS(BATTLE_SERVER_REQUESTS)
};

}  // namespace game
