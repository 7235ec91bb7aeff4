#include "ui/framework/VInt2.h"

#include <fmt/format.h>

#include "platform/lua/Lua.h"

namespace game {

std::string VInt2::ToString() const { return fmt::format("({0}, {1})", x, y); }

}  // namespace game

LUA_BINDING(VInt2) {
    using game::VInt2;
    lua::Class<VInt2>(state, "VInt2")
        .Constructor<int32_t, int32_t>()
        .Field("x", &VInt2::x)
        .Field("y", &VInt2::y)
        .Method<&VInt2::GetHashCode>("GetHashCode")
        .Method<&VInt2::ToString>("ToString")
        .StaticProperty("zero", [] { return VInt2::zero; });
}
