/*
 * Lays out a buff row and its table class, with no secondary index.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Type and both parameter columns are integer lists; Effect is a single integer.
#define CSVStellarBuffConfig_COLUMNS(C, K) \
    C(i, Id)                               \
    C(i, Effect)                           \
    C(i, Name)                             \
    C(i, Dec)                              \
    C(iList, Type)                         \
    C(iList, Parameter1)                   \
    C(iList, Parameter2)

// One buff given by a held sun.
class CSVStellarBuffConfig : public ConfigTable<CSVStellarBuffConfig> {
    CSV_TABLE(CSVStellarBuffConfig)
};

}  // namespace game::CSV
