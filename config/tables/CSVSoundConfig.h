/*
 * Lists the columns of a sound row, without parsing or an index by RoleId.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Random, Loop and Unload are number columns, not bool, and Sound is the only one tagged f.
// Spelling carries over to the fields, so Tittle is read as iTittle.
#define CSVSoundConfig_COLUMNS(C, K) \
    C(i, SoundID)                    \
    C(s, Desc)                       \
    C(s, ClipPath)                   \
    C(i, RoleId)                     \
    C(i, Type)                       \
    C(i, Tittle)                     \
    C(i, Text)                       \
    C(s, Address)                    \
    C(i, Random)                     \
    C(i, Loop)                       \
    C(i, Unload)                     \
    C(i, MaxNumber)                  \
    C(f, Sound)                      \
    C(s, LockSound)                  \
    C(i, BgmMainSequence)            \
    C(i, BgmMainName)

// One sound entry.
class CSVSoundConfig : public ConfigTable<CSVSoundConfig> {
    CSV_TABLE(CSVSoundConfig)
};

}  // namespace game::CSV
