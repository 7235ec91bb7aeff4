/*
 * Copies a plane's values out of the server message once, at construction, and offers them
 * read-only, so an object does not depend on the message's lifetime or later changes.
 */
#pragma once

#include <cstdint>

#include "protocol/messages/common.pb.h"

namespace game {

// One robot plane that a ship carries, and the player who owns it.
class MechaInfo {
public:
    // The owner comes from the caller as a separate argument; the other values are read from
    // planeInfo.
    MechaInfo(const pb::ProtoPlaneInfo& planeInfo, int64_t playerId)
        : m_MechaId(planeInfo.planeId()),
          m_Level(planeInfo.level()),
          m_Quality(planeInfo.quality()),
          m_PlaneSrl(planeInfo.planeSrl()),
          m_Position(planeInfo.position()),
          m_PlayerId(playerId) {}

    int32_t MechaId() const { return m_MechaId; }
    int32_t Level() const { return m_Level; }
    int32_t Quality() const { return m_Quality; }
    int64_t PlaneSrl() const { return m_PlaneSrl; }
    int32_t Position() const { return m_Position; }
    int64_t PlayerId() const { return m_PlayerId; }

private:
    int32_t m_MechaId;
    int32_t m_Level;
    int32_t m_Quality;
    int64_t m_PlaneSrl;
    int32_t m_Position;
    int64_t m_PlayerId;
};

}  // namespace game
