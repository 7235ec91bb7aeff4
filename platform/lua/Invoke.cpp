#include "platform/lua/Invoke.h"

namespace lua::detail {

// A script can replace the name's upvalue through the debug library; the
// message then names no site.
std::string SiteName::Text(lua_State* L) const {
    if (m_text) return *m_text;
    if (lua_type(L, lua_upvalueindex(1)) != LUA_TSTRING) return "?";
    return lua_tostring(L, lua_upvalueindex(1));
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
