#include "platform/lua/Invoke.h"

namespace lua::detail {

void ThrowBadArgument(const std::string& site, int position, const TypeError& error) {
    throw std::runtime_error("bad argument #" + std::to_string(position) + " to '" + site + "' (" + error.what() + ")");
}

void ThrowBadSelf(const std::string& site, const TypeError& error) {
    throw std::runtime_error("bad self to '" + site + "' (" + error.what() + ")");
}

void ThrowNoOverload(lua_State* L, const std::string& site, int first) {
    std::string types;
    for (int i = first; i <= lua_gettop(L); ++i) types += (types.empty() ? "" : ", ") + DescribeValue(L, i);
    throw std::runtime_error("bad arguments to '" + site + "' (no overload takes (" + types + "))");
}

}  // namespace lua::detail
