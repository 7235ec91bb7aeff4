/*
 * Gives integer pairs equality, a hash and a text form, and exposes the pair to Lua. Equal pairs
 * hash alike because both tests read only x and y.
 */
#include "ui/framework/VInt2.h"

#include <fmt/format.h>

#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace game {

using Method = methods::VInt2;

bool operator==(VInt2 a, VInt2 b) {
    HOTFIX_HOOK(Method::Equals, bool, a, b);
    return a.x == b.x && a.y == b.y;
}

int32_t VInt2::GetHashCode() const {
    HOTFIX_HOOK(Method::GetHashCode, int32_t, *this);
    // The casts make overflow wrap, where signed overflow would be undefined. (1, 2) gives 49157 +
    // 196634 = 245791.
    return static_cast<int32_t>(static_cast<uint32_t>(x) * 49157u + static_cast<uint32_t>(y) * 98317u);
}

std::string VInt2::ToString() const {
    HOTFIX_HOOK(Method::ToString, std::string, *this);
    return fmt::format("({0}, {1})", x, y);
}

}  // namespace game

LUA_BINDING(VInt2) {
    using game::VInt2;
    // The zero getter returns a copy, leaving the shared constant untouched.
    lua::Class<VInt2>(state, "VInt2")
        .Constructor<int32_t, int32_t>()
        .Field("x", &VInt2::x)
        .Field("y", &VInt2::y)
        .Method<&VInt2::GetHashCode>("GetHashCode")
        .Method<&VInt2::ToString>("ToString")
        .StaticProperty("zero", [] { return VInt2::zero; });
}
