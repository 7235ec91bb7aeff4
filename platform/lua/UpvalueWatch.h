#pragma once

// `debug.setupvalue` can put any value in an upvalue of a C function, where
// the binding's closures keep their native values and tables. The state
// notes the first time a script does so (StateCore::upvaluesReplaced); from
// then on every such closure checks its upvalues before it follows them
// (HeldUpvalue in Callable.h). Until then they are the ones the closures were
// made with, and the calls skip the check.

#include <lua.hpp>

namespace lua::detail {

// Replaces `debug.setupvalue` of the opened standard libraries.
void InstallUpvalueWatch(lua_State* L);

}  // namespace lua::detail
