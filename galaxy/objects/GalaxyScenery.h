#pragma once

// The scenery of a galaxy room: statics (placed from their design row), nebulas and rock
// belts (placed from the room's records). Shown, never triggered (priority 0, radius 0).

#include <cstdint>
#include <memory>

#include "config/tables/CSVGalaxyBeltConfig.h"
#include "config/tables/CSVGalaxyNebulaConfig.h"
#include "config/tables/CSVQuiesceConfig.h"
#include "galaxy/objects/GalaxyObject.h"
#include "protocol/messages/galaxy_objects.pb.h"

namespace game {

class GalaxyStatic : public GalaxyObject {
public:
    bool Init(const CSV::CSVQuiesceConfig::Ptr& conf);
    void SetConf(CSV::CSVQuiesceConfig::Ptr conf);
    // Null does nothing; otherwise the base placing, then the row's size.
    void SetParent(engine::GameObject* parent) override;

    CSV::CSVQuiesceConfig::Ptr Conf;
};

class GalaxyNebula : public GalaxyObject {
public:
    // False, logged, when the nebula id has no row.
    bool Init(const pb::ProtoNebulaInfo& data);
    void OnLoadComplete() override;

    std::shared_ptr<pb::ProtoNebulaInfo> Data;
    CSV::CSVGalaxyNebulaConfig::Ptr Conf;
};

class GalaxyRockbelt : public GalaxyObject {
public:
    // False, logged, when the belt id has no row.
    bool Init(const pb::ProtoRockBeltInfo& data);
    void OnLoadComplete() override;

    std::shared_ptr<pb::ProtoRockBeltInfo> Data;
    CSV::CSVGalaxyBeltConfig::Ptr Conf;
};

}  // namespace game
