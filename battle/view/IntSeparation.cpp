#include "battle/view/IntSeparation.h"

#include "battle/view/BattleViewMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void IntSeparation::Init(int32_t num) {
    HOTFIX_HOOK(methods::IntSeparation::Init, void, this, num);
    m_Length = 0;
    // Widened, so the most negative number has an absolute value too.
    int64_t a = num < 0 ? -static_cast<int64_t>(num) : num;
    while (true) {
        if (m_Length < kMaxDigits) {
            m_Separation[m_Length] = static_cast<uint16_t>(a % 10);
        }
        ++m_Length;
        if (a < 10) {
            break;
        }
        a /= 10;
    }
}

}  // namespace game
