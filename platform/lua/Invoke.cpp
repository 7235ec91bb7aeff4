#include "platform/lua/Invoke.h"

namespace lua::detail {

std::string SiteName::Text(lua_State* L) const {
    if (m_closure == 0) return ClosureName(L);
    StackGuard guard(L);
    const bool named = lua_getupvalue(L, m_closure, 1) && lua_type(L, -1) == LUA_TSTRING;
    return named ? lua_tostring(L, -1) : "?";
}

void ThrowBadArgument(lua_State* L, SiteName site, int position, const TypeError& error) {
    throw std::runtime_error("bad argument #" + std::to_string(position) + " to '" + site.Text(L) + "' (" +
                             error.what() + ")");
}

void ThrowBadSelf(lua_State* L, SiteName site, const TypeError& error) {
    throw std::runtime_error("bad self to '" + site.Text(L) + "' (" + error.what() + ")");
}

void ThrowNoOverload(lua_State* L, SiteName site, int first) {
    std::string types;
    for (int i = first; i <= lua_gettop(L); ++i) types += (types.empty() ? "" : ", ") + DescribeValue(L, i);
    throw std::runtime_error("bad arguments to '" + site.Text(L) + "' (no overload takes (" + types + "))");
}

void ThrowTooManyArguments(lua_State* L, SiteName site, int first, std::size_t takes) {
    const int given = lua_gettop(L) - first + 1;
    throw std::runtime_error("bad arguments to '" + site.Text(L) + "' (takes " + std::to_string(takes) +
                             (takes == 1 ? " argument" : " arguments") + ", got " + std::to_string(given) + ")");
}

}  // namespace lua::detail
