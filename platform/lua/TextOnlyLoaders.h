#pragma once

// The standard library's doors to compiled chunks, closed: `load`,
// `loadfile`, `dofile` and `require`'s file searcher take text chunks only,
// as the binding's own loaders do. The interpreter does not verify bytecode,
// and the scripts come from downloaded content.

#include <lua.hpp>

namespace lua::detail {

// The load mode of every chunk the binding lets in.
inline constexpr const char* kTextOnly = "t";

// Replaces the loaders of the opened standard libraries, and keeps the standard
// searchers of native modules where CloseFileSearch finds them.
void InstallTextOnlyLoaders(lua_State* L);

// `require` reads no file: package.path and package.cpath become empty and the
// searchers of native modules leave package.searchers, whatever the paths are later
// set to. package.preload and the searchers added to the state stay.
void CloseFileSearch(lua_State* L);

}  // namespace lua::detail
