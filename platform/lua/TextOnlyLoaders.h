#pragma once

// The standard library's doors to compiled chunks, closed: `load`,
// `loadfile`, `dofile` and `require`'s file searcher take text chunks only,
// as the binding's own loaders do. The interpreter does not verify bytecode,
// and the scripts come from downloaded content.

#include <lua.hpp>

namespace lua::detail {

// The load mode of every chunk the binding lets in.
inline constexpr const char* kTextOnly = "t";

// Replaces the loaders of the opened standard libraries.
void InstallTextOnlyLoaders(lua_State* L);

}  // namespace lua::detail
