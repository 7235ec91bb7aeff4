#include "battle/core/RandomUtils.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/util/Arithmetic.h"
#include "platform/engine/math/Mathf.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

constexpr int32_t kMultiplier = 32767;
constexpr int32_t kIncrement = 12345;
constexpr int32_t kModulus = 65537;
constexpr float kSeedScale = 1.0f / 65536.0f;

}  // namespace

void RandomUtils::Init(int32_t randomSeed) {
    HOTFIX_HOOK(methods::RandomUtils::Init, void, randomSeed);
    if (randomSeed > kModulus) {
        Log::err("随机种子不能大于65537，否则会造成随机溢出变为负数");
    }
    m_RandomSeed = randomSeed;
}

// The product wraps in 32 bits for seeds outside [0, 65537]; a negative remainder is
// brought back into [0, 65536] so that no draw can leave its range.
void RandomUtils::Step() {
    HOTFIX_HOOK(methods::RandomUtils::Step, void);
    int32_t next = WrapAdd(WrapMul(m_RandomSeed, kMultiplier), kIncrement) % kModulus;
    m_RandomSeed = next < 0 ? next + kModulus : next;
    ++m_DrawCount;
}

int32_t RandomUtils::RandomRange(int32_t from, int32_t to) {
    HOTFIX_HOOK(methods::RandomUtils::RandomRange, int32_t, from, to);
    if (to < from) {
        Log::err(fmt::format("随机不合法 from > to from={0} to={1}", from, to));
        return 0;
    }
    if (from == to) {
        return to;
    }
    Step();
    // In 64 bits: the width of [INT32_MIN, INT32_MAX] does not fit in 32.
    int64_t span = static_cast<int64_t>(to) - from + 1;
    return static_cast<int32_t>(from + m_RandomSeed % span);
}

float RandomUtils::Random01() {
    HOTFIX_HOOK(methods::RandomUtils::Random01, float);
    Step();
    return static_cast<float>(m_RandomSeed) * kSeedScale;
}

float RandomUtils::RandomRange(float from, float to) {
    HOTFIX_HOOK(methods::RandomUtils::RandomRange2, float, from, to);
    float r = engine::Mathf::Clamp01(Random01());
    return (to - from) * r + from;
}

}  // namespace game
