#pragma once

#include "config/ConfigTable.h"
#include "platform/engine/math/Vector2.h"

namespace game::CSV {

#define CSVFlyWordConfig_COLUMNS(C, K) \
    C(i, Id)                           \
    C(s, Name)                         \
    C(s, AniName)                      \
    C(b, IsAdd)                        \
    C(i, Type)                         \
    C(s, RandomOffset)                 \
    C(i, AnimationDuration)

// One kind of flying combat text (a number such as a damage value rising from a unit).
class CSVFlyWordConfig : public ConfigTable<CSVFlyWordConfig> {
    CSV_TABLE(CSVFlyWordConfig)

public:
    // x and y of "RandomOffset": the text lands within [-x, x] by [-y, y] of its anchor.
    engine::Vector2 RandomOffset;

private:
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);
    void ParseRandomOffset();
};

}  // namespace game::CSV
