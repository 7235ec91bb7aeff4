#pragma once

// The own fleet's side of group travel. The server says in the room's position updates who
// follows whom: while the own fleet follows a leader it reports the leader's position and
// heading as its own at most every syncMoveTime seconds, shows the follow tip, jumps through
// the gates after the leader and tells its own followers of each jump; it cancels the follow
// on request (FollowCancel), on a lost leader or when its level is too low for the leader's
// galaxy. One instance, the galaxy manager's galaxyFollow. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Delegate.h"
#include "protocol/messages/galaxy_entry.pb.h"
#include "protocol/messages/galaxy_fleet.pb.h"
#include "protocol/messages/galaxy_follow.pb.h"

namespace game {

class GalaxyFollow {
public:
    // The chain length answered for two fleets that follow each other (or any loop).
    static constexpr int32_t LOOP_LEVEL = 999;

    GalaxyFollow();

    void InitFollow();
    void UnFollow();
    void Update();
    // Whether Update would do more than return: a leader and its record are set.
    bool HasFrameWork() const { return followFighter && leaderPlayerId != 0; }
    void FollowSendProto();
    void SetLeaderPlayerId(int64_t leaderPlayerId, const std::vector<int64_t>& followPlayers);
    void SetFollowFighter(std::shared_ptr<pb::ProtoFighterInfo> followFighter);
    void OnFollowCancel();
    void ClearFollow();
    void OpenCancelFollowTip();
    void NotifyFollowSkipGalaxy(int32_t galaxyId);
    void ReceiveFollowSkipGalaxy(int32_t galaxyId);
    void Clear();
    bool CheckInviteDistance(int64_t playerId) const;
    bool CheckFollowingLevel(int64_t playerId) const;
    // The fleets from that player up to the highest leader in the room; LOOP_LEVEL for a
    // loop, 0 when the player has no fleet in the room.
    int32_t GetFollowingLevel(int64_t playerId) const;

    int64_t leaderPlayerId = 0;
    std::vector<int64_t> followPlayers;
    std::string playerName;
    float syncMoveTime = 0.5f;

    const std::shared_ptr<pb::ProtoFighterInfo>& FollowFighter() const { return followFighter; }

private:
    std::shared_ptr<pb::ProtoFighterInfo> followFighter;
    // Minus infinity until the first send, so the first leader record goes out at once.
    float lastSendTime;
    pb::C2SChangeGalaxyPosition msg;
    pb::C2SNotifyFollowSkipGalaxy noticeSKip;
    engine::Delegate<void()> m_OnFollowCancel;
};

}  // namespace game
