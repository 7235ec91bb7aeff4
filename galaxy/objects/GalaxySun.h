#pragma once

// The sun at a galaxy's centre: its row's model scaled by the row's size, and the
// notice (priority 0, the stellar pop-up) while the own ship is within the row's radius
// of (0, 0). The suns' manager uses the generic trigger without the overlap rule.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/CSVGalaxySunConfig.h"
#include "galaxy/objects/GalaxyObject.h"
#include "galaxy/objects/GalaxyTriggerManager.h"
#include "protocol/messages/galaxy_objects.pb.h"

namespace game {

class GalaxySun : public GalaxyObject {
public:
    std::int32_t Priority() const override;
    // False, logged, when the sun id has no row.
    bool Init(const pb::ProtoSunInfo& data);
    // Replaces the record and looks the row up again.
    void SetData(std::shared_ptr<pb::ProtoSunInfo> data);
    void OnLoadComplete() override;
    void ShowNotice(GalaxyPlayerManager& state, bool bShow) override;

    std::shared_ptr<pb::ProtoSunInfo> Data;
    CSV::CSVGalaxySunConfig::Ptr Conf;
};

class GalaxySunManager : public GalaxyTriggerManager<std::int32_t, GalaxySun, false> {
public:
    using GalaxyTriggerManager::GalaxyTriggerManager;

    // Records of sun id 0 are not built.
    void Init(const std::vector<pb::ProtoSunInfo>& list);
    void Refresh(const std::vector<pb::ProtoSunInfo>& list);
};

}  // namespace game
