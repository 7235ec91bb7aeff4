/*
 * Holds the one table that decides which battle server messages the client decodes and who answers
 * them. BATTLE_SERVER_ROUTES takes four macros and applies one of them to each message, so other
 * lists are made from it by choosing what each route expands to. BattleServerStub_Base uses the
 * full list for its handlers and dispatch, while BattleServerStub declares and defines its
 * forwarding overrides from the GALAXY part alone. Putting a message under GALAXY therefore also
 * requires a matching On method in IBattleServerHandlers, whereas the NET and IDLE overrides are
 * written by hand in BattleServerStub.
 */
#pragma once

#include <cstdint>

#include "protocol/messages/fight_room.pb.h"
#include "protocol/messages/galaxy_challenge.pb.h"
#include "protocol/messages/galaxy_entry.pb.h"
#include "protocol/messages/galaxy_follow.pb.h"
#include "protocol/messages/galaxy_planet.pb.h"
#include "protocol/messages/galaxy_trade.pb.h"
#include "protocol/messages/gens_galaxy.pb.h"
#include "network/IStub.h"

// The messages of the battle server that the compiled stub takes, in handler slot order,
// each under the one who answers it: NET the network itself (the heartbeat), GALAXY the
// galaxy world's handlers (IBattleServerHandlers), IDLE taken and left empty, LUA left to
// the Lua scripts (the base's empty handler).
#define BATTLE_SERVER_ROUTES(NET, GALAXY, IDLE, LUA) \
    NET(S2CFightPing)                                \
    GALAXY(S2CEnterGalaxyRoom)                       \
    GALAXY(S2CChangeGalaxyPosition)                  \
    GALAXY(S2CChallangeGalaxyEnemy)                  \
    GALAXY(S2CStarPortChallenge)                     \
    GALAXY(S2CStarPortChallengeResult)               \
    GALAXY(S2CNotifyGalaxyBattleResult)              \
    GALAXY(S2CExitGalaxyRoom)                        \
    GALAXY(S2CNotifyGalaxyChange)                    \
    GALAXY(S2CDefendStarPort)                        \
    GALAXY(S2CGetGalaxyDefendInfo)                   \
    GALAXY(S2CBuyStarPortItem)                       \
    GALAXY(S2CGalaxyMine)                            \
    GALAXY(S2CChallengeEntrustChapter)               \
    GALAXY(S2CNotifyEntrustChapterResult)            \
    IDLE(S2CGetGalaxyEntrustInfo)                    \
    GALAXY(S2CFinishEntrust)                         \
    GALAXY(S2CGalaxyMineChange)                      \
    IDLE(S2CChooseGalaxyRoom)                        \
    GALAXY(S2CAddUserScreen)                         \
    GALAXY(S2CRemoveUserScreen)                      \
    GALAXY(S2CGalaxyFighterChange)                   \
    GALAXY(S2CCostEnergy)                            \
    GALAXY(S2CRecoveryAllEnergy)                     \
    GALAXY(S2CRecoveryEnergy)                        \
    GALAXY(S2CGetStarPortShopItemInfo)               \
    GALAXY(S2CLocateGensGalaxyPort)                  \
    GALAXY(S2CStarPortGensChallenge)                 \
    GALAXY(S2CStarPortGensChallengeResult)           \
    GALAXY(S2CGalaxyNPCChallenge)                    \
    GALAXY(S2CGalaxyNPCChallengeResult)              \
    GALAXY(S2CChallengeMonsterMine)                  \
    GALAXY(S2CChallengeMonsterMineResult)            \
    GALAXY(S2CStarPortGensChange)                    \
    GALAXY(S2CGalaxySkillStart)                      \
    GALAXY(S2CAddGalaxySkillBuff)                    \
    GALAXY(S2CRemoveGalaxySkillBuff)                 \
    GALAXY(S2CGetGalaxyPlanetInfo)                   \
    GALAXY(S2CGalaxyPlanetChallenge)                 \
    GALAXY(S2CGetGalaxyPlanetDefendHistory)          \
    GALAXY(S2CGalaxyPlanetChallengeResult)           \
    GALAXY(S2CRecycleMine)                           \
    GALAXY(S2CNPCMove)                               \
    GALAXY(S2CNPCStopMove)                           \
    GALAXY(S2CGensGalaxyPortSkip)                    \
    GALAXY(S2CPlanetItemLevelUp)                     \
    GALAXY(S2CBuyPlanetItem)                         \
    GALAXY(S2CCheckShipToBornGalaxy)                 \
    LUA(S2CGetPlanetShopItemInfo)                    \
    LUA(S2CAcceptEntrust)                            \
    LUA(S2CForgiveEntrust)                           \
    LUA(S2CGetStarPortEntrustInfo)                   \
    GALAXY(S2CPlanetPullBack)                        \
    GALAXY(S2CChallengeBattleSunMonster)             \
    LUA(S2CChallengeBattleSunMonsterResult)          \
    GALAXY(S2CBattleSunMonsterChange)                \
    GALAXY(S2CStartBattleSun)                        \
    GALAXY(S2CBattleSunFinished)                     \
    LUA(S2CCreatePlayerStarPort)                     \
    GALAXY(S2CLocatePlayerStarPort)                  \
    LUA(S2CGetPlayerStarPortDetail)                  \
    GALAXY(S2CGalaxyPlayerStarPortChange)            \
    LUA(S2CPlayerStarPortReward)                     \
    LUA(S2CStealPlayerStarPort)                      \
    GALAXY(S2CGetSelfPlayerStarPort)                 \
    LUA(S2CApplyFollow)                              \
    LUA(S2CInviteFollow)                             \
    LUA(S2CConfirmFollow)                            \
    GALAXY(S2CNotifyFollowSkipGalaxy)                \
    GALAXY(S2CGalaxyBuffChange)                      \
    LUA(S2CSyncGensGalaxyPort)                       \
    GALAXY(S2CStartDeclareBattleSun)                 \
    GALAXY(S2CStopDeclareBattleSun)

// Passing X for all four routes drops the distinction between them: NET(S2CFightPing) and
// LUA(S2CAcceptEntrust) become X(S2CFightPing) and X(S2CAcceptEntrust). The order of the table is
// kept, so the result is still in slot order.
#define BATTLE_SERVER_MESSAGES(X) BATTLE_SERVER_ROUTES(X, X, X, X)
// Expands to nothing and so removes the routes it is passed for: in the galaxy list S2CFightPing
// vanishes while S2CEnterGalaxyRoom becomes X(S2CEnterGalaxyRoom). It must stay defined after this
// header, because macros are expanded where they are used, and BattleServerStub's header and
// source both expand the galaxy list later.
#define GAME_STUB_SKIP_(Name)
// The messages BattleServerStub hands to the galaxy world, in slot order.
#define BATTLE_SERVER_GALAXY_MESSAGES(X) BATTLE_SERVER_ROUTES(GAME_STUB_SKIP_, X, GAME_STUB_SKIP_, GAME_STUB_SKIP_)

namespace game {

// Takes the battle server's messages of the list above: decodes each and
// calls its handler, which does nothing here; BattleServerStub overrides them.
class BattleServerStub_Base : public IStub {
public:
    // Its definition comes from the same GAME_STUB_DISPATCH line as that of ProcessPacket, with
    // the same list, so a new message needs no separate entry here.
    bool CanProcessPacket(int32_t code) override;
    // A message that does not decode throws, naming it and its command id.
    void ProcessPacket(IInPacket& packet) override;

    // Each handler takes the command code and a mutable reference to the decoded message, the
    // signature BattleServerStub's overrides have to match. A LUA message has no override there,
    // so its call ends in the empty handler from this line.
    GAME_STUB_HANDLERS(BATTLE_SERVER_MESSAGES)
};

}  // namespace game
