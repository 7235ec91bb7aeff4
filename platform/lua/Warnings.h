#pragma once

// The state's warning function. Lua reports an error raised inside a __gc
// finaliser only as a warning ("error in __gc (...)"); without a
// warning function it would be lost. Such errors go to the engine's error log
// with the traceback of the place where the collector ran the finaliser.
// Warnings of the scripts' own (`warn`) follow Lua's rule: silent until the
// scripts turn them on with "@on", logged as warnings after that.

#include <lua.hpp>

namespace lua::detail {

void InstallWarnings(lua_State* L);

}  // namespace lua::detail
