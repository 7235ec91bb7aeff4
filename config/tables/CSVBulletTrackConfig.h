/*
 * Defines the columns of bullet trajectories and a row class with no index or lookup of its own.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// The three fList columns hold a variable number of floats, so check the length before indexing.
#define CSVBulletTrackConfig_COLUMNS(C, K) \
    C(i, RouteId)                          \
    C(i, RouteType)                        \
    C(f, BulletSpeed)                      \
    C(fList, RandomSpeedOffset)            \
    C(f, AngleSpeed)                       \
    C(fList, BezierCurveParam)             \
    C(fList, SpecialTrajectoryParam)       \
    C(i, StartPos)                         \
    C(i, Dir)

// One bullet trajectory.
class CSVBulletTrackConfig : public ConfigTable<CSVBulletTrackConfig> {
    CSV_TABLE(CSVBulletTrackConfig)
};

}  // namespace game::CSV
