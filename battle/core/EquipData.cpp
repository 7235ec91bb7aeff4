/*
 * Copies one equipment message into plain data and looks up its table row.
 */
#include "battle/core/EquipData.h"

#include "battle/core/RequireRow.h"

namespace game {

EquipData::EquipData(const pb::ProtoShipEquipInfo& equipInfo)
    : EquipId(equipInfo.equipId()), EquipConfig(RequireRow<CSV::CSVEquipConfigNew>(equipInfo.equipId())) {
    // The order of these two lists fixes the order of EquipDevelops.
    for (const auto* developList : {&equipInfo.developInfos(), &equipInfo.recoinDevelopInfos()}) {
        for (const pb::ProtoEquipDevelopInfo& develop : *developList)
            EquipDevelops.push_back({develop.attr(), develop.upCnt()});
    }
}

}  // namespace game
