/*
 * Gives callers one typed operation for each request named in a list macro. The class adds no
 * state of its own: it passes the sender to its base and lets GAME_PROXY_REQUESTS expand the list
 * into operations. The list is therefore the place to add a request, and the message's header has
 * to be among the includes.
 */
#pragma once

#include <memory>

#include "protocol/messages/arena.pb.h"
#include "protocol/messages/chapter.pb.h"
#include "protocol/messages/double_challenge.pb.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/messages/galaxy_entry.pb.h"
#include "protocol/messages/galaxy_planet.pb.h"
#include "protocol/messages/gens_activity.pb.h"
#include "protocol/messages/gens_galaxy.pb.h"
#include "protocol/messages/login.pb.h"
#include "protocol/messages/role.pb.h"
#include "protocol/messages/ship.pb.h"
#include "protocol/messages/task.pb.h"
#include "network/ServerProxy.h"

// The requests the logic server takes, in slot order.
#define LOGIC_SERVER_REQUESTS(X)      \
    X(C2SPing)                        \
    X(C2SVoice)                       \
    X(C2SNotifyBattleResult)          \
    X(C2SGensBossBattleResult)        \
    X(C2SFriendBattleResult)          \
    X(C2SNotifyJJCResult)             \
    X(C2SPickFlotsam)                 \
    X(C2SNotifyChapterMileAge)        \
    X(C2SMonsterDead)                 \
    X(C2SGetAllGalaxyInfo)            \
    X(C2SChallengeChapter)            \
    X(C2SEnterGalaxyBattleRoom)       \
    X(C2SNotifyBattleGuide)           \
    X(C2SShipDurabilityChange)        \
    X(C2SNotifyDoubleChallengeResult) \
    X(C2SGetAllGalaxyDoors)           \
    X(C2SGetGalaxyStarPortInfo)       \
    X(C2SCostShipPrepare)             \
    X(C2SGetAllGalaxySunGens)         \
    X(C2SGetGensGalaxyPorts)          \
    X(C2SGalaxyMark)                  \
    X(C2SGetMarkGalaxy)               \
    X(C2SBeginCompareData)

namespace game {

// Requests to the logic server: each operation encodes its request and
// queues it on the connection under the request's command id.
class LogicServerProxy : public ServerProxy {
public:
    // Taken by value, so a caller can either keep its own pointer to the sender or give it up.
    explicit LogicServerProxy(std::shared_ptr<IPacketSender> sender) : ServerProxy(std::move(sender)) {}

    // The list's order is the slot order, so a new name goes where its slot belongs and the others
    // keep their places.
    GAME_PROXY_REQUESTS(LOGIC_SERVER_REQUESTS)
};

}  // namespace game
