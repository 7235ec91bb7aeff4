#pragma once

// Language texts for the battle screens: the text of an id or key ("" when the scripts
// give none), and a language text used as a positional format ("{0}"). A text that is
// not a valid format is logged and shown as it stands.

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"

namespace UI {

inline std::string Lang(int32_t id) { return game::LuaScriptManager::Instance().GetLang(id).value_or(""); }
inline std::string Lang(const std::string& key) { return game::LuaScriptManager::Instance().GetLang(key).value_or(""); }

template <class... Args>
std::string FormatLang(const std::string& format, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(format), args...);
    } catch (const fmt::format_error& error) {
        game::Log::err("The language text \"" + format + "\" is not a format: " + error.what());
        return format;
    }
}

}  // namespace UI
