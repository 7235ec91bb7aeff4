#pragma once

// `require` without the file system: for a state whose scripts come only from the
// searchers added to it (State::AddSearcher).

#include "platform/lua/State.h"

namespace lua {

// package.path and package.cpath become empty and the searchers of native modules
// leave package.searchers, so no setting of the paths later reaches a native module;
// package.preload and the added searchers stay.
void CloseFileSearch(State& state);

}  // namespace lua
