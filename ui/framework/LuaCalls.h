#pragma once

// Calls from the widgets into functions the scripts handed over. A function the
// scripts did not give is not called; one that raises a Lua error is logged with
// `where`, and the widget goes on as if it had returned, so one bad script never stops
// a tween or a widget's frame half-way.

#include <string_view>

#include "core/log/Log.h"
#include "platform/lua/Lua.h"

namespace game {

template <class... A>
void CallLua(const lua::Function& function, std::string_view where, const A&... args) {
    if (!function) return;
    try {
        function.Call(args...);
    } catch (const lua::LuaException& error) {
        Log::err(std::string(where) + ": " + error.what());
    }
}

}  // namespace game
