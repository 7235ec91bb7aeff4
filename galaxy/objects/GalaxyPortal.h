#pragma once

// A gate to a neighbouring galaxy: the galaxy's star-gate model at the door's position.
// It holds the notice with priority 1; its manager tells the overlay through the event
// center rather than a pop-up, so its own ShowNotice does nothing.

#include <cstdint>
#include <memory>

#include "galaxy/objects/GalaxyObject.h"
#include "protocol/messages/common.pb.h"

namespace game {

class GalaxyPortal : public GalaxyObject {
public:
    std::int32_t Priority() const override;
    bool Init(const pb::ProtoGalaxyDoorInfo& info);
    void SetData(std::shared_ptr<pb::ProtoGalaxyDoorInfo> info);
    void ShowNotice(GalaxyPlayerManager& state, bool bShow) override;

    std::shared_ptr<pb::ProtoGalaxyDoorInfo> Data;
};

}  // namespace game
