/*
 * Stores integers under string keys, where a later write replaces an earlier one and an unwritten
 * key reads as 0.
 */
#include "battle/weapons/BlackBoard.h"

#include "battle/weapons/WeaponsMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::BlackBoard;

void BlackBoard::WriteInt(const std::string& key, int32_t value) {
    HOTFIX_HOOK(Method::WriteInt, void, this, key, value);
    m_IntDic[key] = value;
}

int32_t BlackBoard::ReadInt(const std::string& key) const {
    HOTFIX_HOOK(Method::ReadInt, int32_t, const_cast<BlackBoard*>(this), key);
    // A miss adds no entry here, as operator[] would.
    auto found = m_IntDic.find(key);
    return found != m_IntDic.end() ? found->second : 0;
}

void BlackBoard::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_IntDic.clear();
}

}  // namespace game
