/*
 * Lays out a dialogue row and its table class, with no secondary index.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// Text, NextText and Name are integers, not strings; Animations and Offset are the text columns.
#define CSVTalkConfig_COLUMNS(C, K) \
    C(i, TalkID)                    \
    C(i, Text)                      \
    C(i, NextText)                  \
    C(i, Condition)                 \
    C(i, Name)                      \
    C(i, ModelID)                   \
    C(s, Animations)                \
    C(i, Position)                  \
    C(s, Offset)                    \
    C(f, Scale)                     \
    C(i, Gift)

// One line of story dialogue.
class CSVTalkConfig : public ConfigTable<CSVTalkConfig> {
    CSV_TABLE(CSVTalkConfig)
};

}  // namespace game::CSV
