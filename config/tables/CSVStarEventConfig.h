/*
 * Describes the columns of a star event row and declares the table class, which adds no index or
 * lookup of its own.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// The first argument of C is the kind of the value and prefixes the field name, so GroupName is
// read as iGroupName. Name and Dec are integers too, not text, while LevelInterval and Param
// arrive as strings. RewardMultiply is the one float.
#define CSVStarEventConfig_COLUMNS(C, K) \
    C(i, ID)                             \
    C(i, Group)                          \
    C(i, GroupName)                      \
    C(i, OpenLevel)                      \
    C(i, TimeLimit)                      \
    C(i, MaxRing)                        \
    C(i, Ring)                           \
    C(i, Rate)                           \
    C(i, HeadID)                         \
    C(i, Name)                           \
    C(i, Dec)                            \
    C(s, IconPath)                       \
    C(s, LevelInterval)                  \
    C(i, Type)                           \
    C(s, Param)                          \
    C(i, ResourceID)                     \
    C(i, GalaxyID)                       \
    C(iList, Coordinate)                 \
    C(i, Quality)                        \
    C(i, UnlockCondition)                \
    C(i, StarID)                         \
    C(i, Reward)                         \
    C(f, RewardMultiply)                 \
    C(i, Repeat)

// One entrusted star event (a galaxy task).
class CSVStarEventConfig : public ConfigTable<CSVStarEventConfig> {
    CSV_TABLE(CSVStarEventConfig)
};

}  // namespace game::CSV
