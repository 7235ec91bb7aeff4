#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVCameraAnimConfig_COLUMNS(C, K) \
    C(i, Id)                              \
    C(f, Size)                            \
    C(f, SizeMin)                         \
    C(f, SizeMax)                         \
    C(f, TouchScalingFactor)              \
    C(f, ScrollSpeed)                     \
    C(f, SizeTime)                        \
    C(f, PositionY)                       \
    C(f, PositionYTime)

// One camera setting.
class CSVCameraAnimConfig : public ConfigTable<CSVCameraAnimConfig> {
    CSV_TABLE(CSVCameraAnimConfig)

public:
    // The largest size the camera may zoom to: the galaxy view buff when it is above 0, else SizeMax.
    float GetCameraSizeMax() const;
};

}  // namespace game::CSV
