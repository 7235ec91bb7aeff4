#pragma once

// What the battle server's galaxy messages ask of the galaxy world, which the network
// cannot name: one operation per message the compiled stub hands on. The galaxy world
// installs it on BattleServerStub. Main thread.

#include "network/BattleServerStub_Base.h"

// The messages BattleServerStub hands to the galaxy world, in slot order. Of the base's
// other slots the heartbeat is the network's own, S2CGetGalaxyEntrustInfo and
// S2CChooseGalaxyRoom are taken and do nothing, and thirteen are left to Lua.
#define BATTLE_SERVER_GALAXY_MESSAGES(X) \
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
    X(S2CFinishEntrust)                   \
    X(S2CGalaxyMineChange)                \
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
    X(S2CPlanetPullBack)                  \
    X(S2CChallengeBattleSunMonster)       \
    X(S2CBattleSunMonsterChange)          \
    X(S2CStartBattleSun)                  \
    X(S2CBattleSunFinished)               \
    X(S2CLocatePlayerStarPort)            \
    X(S2CGalaxyPlayerStarPortChange)      \
    X(S2CGetSelfPlayerStarPort)           \
    X(S2CNotifyFollowSkipGalaxy)          \
    X(S2CGalaxyBuffChange)                \
    X(S2CStartDeclareBattleSun)           \
    X(S2CStopDeclareBattleSun)           

namespace game {

class IBattleServerHandlers {
public:
    virtual ~IBattleServerHandlers() = default;

#define GAME_GALAXY_HANDLER_(Name) virtual void On##Name(pb::Name& message) = 0;
    BATTLE_SERVER_GALAXY_MESSAGES(GAME_GALAXY_HANDLER_)
#undef GAME_GALAXY_HANDLER_
};

}  // namespace game
