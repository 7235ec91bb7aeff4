/*
 * Defines the columns of camera shakes and a row class without its own lookups.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Shockrange holds floats while ShockTime holds integers.
#define CSVCameraImpulseConfig_COLUMNS(C, K) \
    C(i, ShockId)                            \
    C(i, StartTime)                          \
    C(fList, Shockrange)                     \
    C(iList, ShockTime)

// One camera shake.
class CSVCameraImpulseConfig : public ConfigTable<CSVCameraImpulseConfig> {
    CSV_TABLE(CSVCameraImpulseConfig)
};

}  // namespace game::CSV
