#pragma once

#include <cstdint>
#include <vector>

#include "config/tables/CSVEquipConfigNew.h"
#include "protocol/messages/common.pb.h"

namespace game {

// One development of an equipment: the cultivation row and how often it was taken.
struct EquipDevelop {
    int32_t developID = 0;
    int32_t upNum = 0;
};

// The equipment of a turret with its row and its developments: the develop
// entries first, then the recast entries.
class EquipData {
public:
    // KeyNotFoundException when the equipment has no row.
    explicit EquipData(const pb::ProtoShipEquipInfo& equipInfo);

    int32_t EquipId = 0;
    CSV::CSVEquipConfigNew::Ptr EquipConfig;
    std::vector<EquipDevelop> EquipDevelops;
};

}  // namespace game
