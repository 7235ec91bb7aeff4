/*
 * Describes battle maps as plain rows, with placement, camera and range settings side by side.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// FieldRange and HardCapRange are text, whereas AssistViewRange is an int. Case counts in the
// camera members: iCameraID and iCameraFollowID, but iCameraFreeId.
#define CSVMapConfig_COLUMNS(C, K) \
    C(i, MapID)                    \
    C(s, Background)               \
    C(i, BgmID)                    \
    C(s, FieldRange)               \
    C(s, HardCapRange)             \
    C(i, CameraMotionTime)         \
    C(fList, DefenerGrid)          \
    C(fList, Grid)                 \
    C(f, DefenerDestinationSpeed)  \
    C(f, DefenerAngle)             \
    C(fList, AttackerGrid)         \
    C(f, AttackerAngle)            \
    C(fList, AssistPosition)       \
    C(f, AssistAngle)              \
    C(i, AssistViewRange)          \
    C(i, CameraID)                 \
    C(i, CameraFollowID)           \
    C(i, CameraFreeId)

// One battle map.
class CSVMapConfig : public ConfigTable<CSVMapConfig> {
    CSV_TABLE(CSVMapConfig)
};

}  // namespace game::CSV
