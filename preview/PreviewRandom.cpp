/*
 * Draws through the engine's generator, with the float range built on Random01 and the integer
 * range on the engine's own integer form.
 */
#include "preview/PreviewRandom.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "platform/engine/Random.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMethodNumbers.h"

namespace game::NerroBattle {

using Method = methods::PreviewRandom;

float PreviewRandom::Random01() {
    HOTFIX_HOOK(Method::Random01, float);
    return engine::Random::Range(0.0f, 1.0f);
}

float PreviewRandom::RandomRange(float from, float to) {
    HOTFIX_HOOK(Method::RandomRangeFloat, float, from, to);
    // Random01 can be patched, so the clamp keeps a draw outside 0..1 from leaving the range; from
    // 2 to 6, a draw of 0.25 gives 3.
    return from + (to - from) * std::clamp(Random01(), 0.0f, 1.0f);
}

int32_t PreviewRandom::RandomRange(int32_t from, int32_t to) {
    HOTFIX_HOOK(Method::RandomRangeInt, int32_t, from, to);
    if (from == to) return to;
    if (from > to) {
        Log::err(fmt::format("PreviewRandom: the range {0}..{1} is empty", from, to));
        return 0;
    }
    // The engine's integer range leaves out its upper end: 1..3 is asked for as 1 and 4.
    return engine::Random::Range(from, to + 1);
}

}  // namespace game::NerroBattle
