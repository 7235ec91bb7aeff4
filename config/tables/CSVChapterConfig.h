/*
 * Defines the columns of level chapters and a row class that keeps no index by type or order, so
 * such a selection has to go over the rows.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// ChapterName, OpenText and ChapterText are integers, while Chapter is text. OpenTime is an
// integer list, not a single time value.
#define CSVChapterConfig_COLUMNS(C, K) \
    C(i, ChapterID)                    \
    C(i, ChapterName)                  \
    C(s, Icon)                         \
    C(fList, Pos)                      \
    C(i, ChapterType)                  \
    C(i, ChapterOrderID)               \
    C(i, ChapterInitLevelID)           \
    C(i, ReverseWave)                  \
    C(s, Chapter)                      \
    C(iList, OpenTime)                 \
    C(i, OpenText)                     \
    C(i, OpenLevel)                    \
    C(i, OpenLevelText)                \
    C(iList, GuajiDropId)              \
    C(iList, GuajiDropId2)             \
    C(i, GuajiDropId2Preview)          \
    C(i, ChapterText)

// One chapter of levels.
class CSVChapterConfig : public ConfigTable<CSVChapterConfig> {
    CSV_TABLE(CSVChapterConfig)
};

}  // namespace game::CSV
