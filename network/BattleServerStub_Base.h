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

// The messages that the compiled handlers of the battle server take, in
// handler slot order.
#define BATTLE_SERVER_MESSAGES(X)         \
    X(S2CFightPing)                       \
    X(S2CEnterGalaxyRoom)                 \
    X(S2CChangeGalaxyPosition)            \
    X(S2CChallangeGalaxyEnemy)            \
    X(S2CStarPortChallenge)               \
    X(S2CStarPortChallengeResult)         \
    X(S2CNotifyGalaxyBattleResult)        \
    X(S2CExitGalaxyRoom)                  \
    X(S2CNotifyGalaxyChange)              \
    X(S2CDefendStarPort)                  \
    X(S2CGetGalaxyDefendInfo)             \
    X(S2CBuyStarPortItem)                 \
    X(S2CGalaxyMine)                      \
    X(S2CChallengeEntrustChapter)         \
    X(S2CNotifyEntrustChapterResult)      \
    X(S2CGetGalaxyEntrustInfo)            \
    X(S2CFinishEntrust)                   \
    X(S2CGalaxyMineChange)                \
    X(S2CChooseGalaxyRoom)                \
    X(S2CAddUserScreen)                   \
    X(S2CRemoveUserScreen)                \
    X(S2CGalaxyFighterChange)             \
    X(S2CCostEnergy)                      \
    X(S2CRecoveryAllEnergy)               \
    X(S2CRecoveryEnergy)                  \
    X(S2CGetStarPortShopItemInfo)         \
    X(S2CLocateGensGalaxyPort)            \
    X(S2CStarPortGensChallenge)           \
    X(S2CStarPortGensChallengeResult)     \
    X(S2CGalaxyNPCChallenge)              \
    X(S2CGalaxyNPCChallengeResult)        \
    X(S2CChallengeMonsterMine)            \
    X(S2CChallengeMonsterMineResult)      \
    X(S2CStarPortGensChange)              \
    X(S2CGalaxySkillStart)                \
    X(S2CAddGalaxySkillBuff)              \
    X(S2CRemoveGalaxySkillBuff)           \
    X(S2CGetGalaxyPlanetInfo)             \
    X(S2CGalaxyPlanetChallenge)           \
    X(S2CGetGalaxyPlanetDefendHistory)    \
    X(S2CGalaxyPlanetChallengeResult)     \
    X(S2CRecycleMine)                     \
    X(S2CNPCMove)                         \
    X(S2CNPCStopMove)                     \
    X(S2CGensGalaxyPortSkip)              \
    X(S2CPlanetItemLevelUp)               \
    X(S2CBuyPlanetItem)                   \
    X(S2CCheckShipToBornGalaxy)           \
    X(S2CGetPlanetShopItemInfo)           \
    X(S2CAcceptEntrust)                   \
    X(S2CForgiveEntrust)                  \
    X(S2CGetStarPortEntrustInfo)          \
    X(S2CPlanetPullBack)                  \
    X(S2CChallengeBattleSunMonster)       \
    X(S2CChallengeBattleSunMonsterResult) \
    X(S2CBattleSunMonsterChange)          \
    X(S2CStartBattleSun)                  \
    X(S2CBattleSunFinished)               \
    X(S2CCreatePlayerStarPort)            \
    X(S2CLocatePlayerStarPort)            \
    X(S2CGetPlayerStarPortDetail)         \
    X(S2CGalaxyPlayerStarPortChange)      \
    X(S2CPlayerStarPortReward)            \
    X(S2CStealPlayerStarPort)             \
    X(S2CGetSelfPlayerStarPort)           \
    X(S2CApplyFollow)                     \
    X(S2CInviteFollow)                    \
    X(S2CConfirmFollow)                   \
    X(S2CNotifyFollowSkipGalaxy)          \
    X(S2CGalaxyBuffChange)                \
    X(S2CSyncGensGalaxyPort)              \
    X(S2CStartDeclareBattleSun)           \
    X(S2CStopDeclareBattleSun)

namespace game {

// Takes the battle server's messages of the list above: decodes each and
// calls its handler, which does nothing here; BattleServerStub overrides them.
class BattleServerStub_Base : public IStub {
public:
    bool CanProcessPacket(int32_t code) override;
    // A message that does not decode throws, naming it and its command id.
    void ProcessPacket(IInPacket& packet) override;

    GAME_STUB_HANDLERS(BATTLE_SERVER_MESSAGES)
};

}  // namespace game
