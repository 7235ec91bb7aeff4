/*
 * Builds the logic server's dispatch interface from a single list of message names.
 * LOGIC_SERVER_MESSAGES applies the macro it is given to each name, so the handlers declared in
 * the class and the dispatch expanded in the source file come from the same entries and cannot
 * drift apart. A new message needs its entry in the list and the header of its pb type above; the
 * entry's place fixes its handler slot.
 */
#pragma once

#include <cstdint>

#include "protocol/messages/arena.pb.h"
#include "protocol/messages/bonus.pb.h"
#include "protocol/messages/chapter.pb.h"
#include "protocol/messages/common.pb.h"
#include "protocol/messages/double_challenge.pb.h"
#include "protocol/messages/dungeon.pb.h"
#include "protocol/messages/fight_result.pb.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/messages/galaxy_entry.pb.h"
#include "protocol/messages/galaxy_follow.pb.h"
#include "protocol/messages/galaxy_planet.pb.h"
#include "protocol/messages/gens.pb.h"
#include "protocol/messages/gens_activity.pb.h"
#include "protocol/messages/gens_galaxy.pb.h"
#include "protocol/messages/login.pb.h"
#include "protocol/messages/ship.pb.h"
#include "protocol/messages/task.pb.h"
#include "network/IStub.h"

// The messages that the compiled handlers of the logic server take, in
// handler slot order.
#define LOGIC_SERVER_MESSAGES(X)      \
    X(S2CEnterFight)                  \
    X(S2CEnterDungeon)                \
    X(S2CDungeonFightResult)          \
    X(S2CTowerFightResult)            \
    X(S2CPing)                        \
    X(S2CPictureRecordInfo)           \
    X(S2CPictureRecordChange)         \
    X(S2CPullFightInfo)               \
    X(S2CPlayerFightSettlementResult) \
    X(S2CNotifyBattleResult)          \
    X(S2CChallengeChapter)            \
    X(S2CJJCFight)                    \
    X(S2CFriendBattle)                \
    X(S2CChallengeGensBoss)           \
    X(S2CChallengeFreeBattleChapter)  \
    X(S2CPickFlotsam)                 \
    X(S2CMonsterDead)                 \
    X(S2CGetChapterInfo)              \
    X(S2CGetAllGalaxyInfo)            \
    X(S2CNotifyEnterGalaxyRoom)       \
    X(S2CRoomStart)                   \
    X(S2CNotifyDoubleChallengeResult) \
    X(S2CGetAllGalaxyDoors)           \
    X(S2CGetGalaxyStarPortInfo)       \
    X(S2CShipList)                    \
    X(S2CShipDurabilityChange)        \
    X(S2CGetStarPortEntrustInfo)      \
    X(S2CAcceptEntrust)               \
    X(S2CForgiveEntrust)              \
    X(S2CCostShipPrepare)             \
    X(S2CGetAllGalaxySunGens)         \
    X(S2CSetCarryGalaxySkills)        \
    X(S2CSendGensMail)                \
    X(S2CGetGensGalaxyPorts)          \
    X(S2CGalaxyMark)                  \
    X(S2CGetMarkGalaxy)               \
    X(S2CGetInviteInfo)               \
    X(S2CAcceptInvite)                \
    X(S2CRecvInviteReward)            \
    X(S2CGetVipInfo)                  \
    X(S2CRecvVipReward)               \
    X(S2CRecvInvitePlayerReward)      \
    X(S2CBeginCompareData)

namespace game {

// Takes the logic server's messages of the list above: decodes each and
// calls its handler, which does nothing here; LogicServerStub overrides them.
class LogicServerStub_Base : public IStub {
public:
    // LuaSoketStub asks this too, with codes from whichever connection a frame came on. A true
    // answer keeps the frame from Lua unless the id is in that stub's own fixed list.
    bool CanProcessPacket(int32_t code) override;
    // A message that does not decode throws, naming it and its command id.
    void ProcessPacket(IInPacket& packet) override;

    // Gives each list entry a virtual handler: X(S2CPing) becomes OnS2CPing(int32_t code,
    // pb::S2CPing& message). LogicServerStub marks its versions `override`, so renaming an entry
    // there breaks the build instead of silently leaving a handler uncalled.
    GAME_STUB_HANDLERS(LOGIC_SERVER_MESSAGES)
};

}  // namespace game
