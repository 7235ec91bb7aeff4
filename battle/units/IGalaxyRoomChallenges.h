#pragma once

// The challenge replies that the current galaxy room keeps for the fight in progress, as
// the result controllers read them. The galaxy layer installs its room; without one (or
// without the reply of the fight) a report that needs a reply is logged and not sent.

#include "protocol/messages/galaxy_challenge.pb.h"

namespace game {

class IGalaxyRoomChallenges {
public:
    virtual ~IGalaxyRoomChallenges() = default;
    // Each null when the room keeps none.
    virtual const pb::S2CStarPortChallenge* s2CStarPortChallenge() const = 0;
    virtual const pb::S2CGalaxyPlanetChallenge* s2CGalaxyPlanetChallenge() const = 0;
    virtual const pb::S2CChallengeEntrustChapter* s2CChallengeEntrustChapter() const = 0;
    virtual const pb::S2CStarPortGensChallenge* s2CStarPortGensChallenge() const = 0;
    virtual const pb::S2CGalaxyNPCChallenge* s2CGalaxyNPCChallenge() const = 0;
    virtual const pb::S2CChallengeMonsterMine* s2CChallengeMonsterMine() const = 0;

    // The current room; null when there is none. Not owned.
    static const IGalaxyRoomChallenges* Room() { return s_Room; }
    static void InstallRoom(const IGalaxyRoomChallenges* room) { s_Room = room; }

private:
    static inline const IGalaxyRoomChallenges* s_Room = nullptr;
};

}  // namespace game
