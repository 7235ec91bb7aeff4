/*
 * Answers each query of the galaxy room from an optional member of the matching reply type: an
 * empty one reads as null, a filled one as a pointer into this object. A test fills a member with
 * emplace() before the battle's end asks for it.
 */
#pragma once

// The galaxy room of the mode tests: the challenge replies it keeps are the ones a test
// fills.

#include <optional>

#include "battle/units/IGalaxyRoomChallenges.h"

namespace game::battletest {

struct KeptChallenges final : IGalaxyRoomChallenges {
    const pb::S2CStarPortChallenge* s2CStarPortChallenge() const override { return Get(starPort); }
    const pb::S2CGalaxyPlanetChallenge* s2CGalaxyPlanetChallenge() const override { return Get(planet); }
    const pb::S2CChallengeEntrustChapter* s2CChallengeEntrustChapter() const override { return Get(entrust); }
    const pb::S2CStarPortGensChallenge* s2CStarPortGensChallenge() const override { return Get(gensPort); }
    const pb::S2CGalaxyNPCChallenge* s2CGalaxyNPCChallenge() const override { return Get(npc); }
    const pb::S2CChallengeMonsterMine* s2CChallengeMonsterMine() const override { return Get(mine); }

    // Takes the optional by reference because the returned pointer leads inside it. The pointer
    // goes stale once the member is reset or filled again.
    template <class T>
    static const T* Get(const std::optional<T>& kept) {
        return kept ? &*kept : nullptr;
    }
    std::optional<pb::S2CStarPortChallenge> starPort;
    std::optional<pb::S2CGalaxyPlanetChallenge> planet;
    std::optional<pb::S2CChallengeEntrustChapter> entrust;
    std::optional<pb::S2CStarPortGensChallenge> gensPort;
    std::optional<pb::S2CGalaxyNPCChallenge> npc;
    std::optional<pb::S2CChallengeMonsterMine> mine;
};

}  // namespace game::battletest
