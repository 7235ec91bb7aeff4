#pragma once

// Thin entries for the scripts: the engine's formatted logs without arguments, and a
// line in the custom file log. A format text that needs arguments raises fmt::format_error.

#include <string>
#include <string_view>

namespace game::Gameplay {

class CLog {
public:
    static void Format(std::string_view format);
    static void WarnFormat(std::string_view format);
    static void ErrorFormat(std::string_view format);
    static void Log2File(std::string msg);
};

}  // namespace game::Gameplay
