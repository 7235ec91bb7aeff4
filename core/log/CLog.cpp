/*
 * Gives scripts the engine's log at three levels and the custom file log; the Lua binding at the
 * end exposes the four static functions. Each of them goes through its patch hook before doing its
 * own work.
 */
#include "core/log/CLog.h"

#include <fmt/format.h>

#include "core/log/FileLogManager.h"
#include "core/log/LogMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"

namespace game::Gameplay {

using Method = methods::CLog;

// Formatting without arguments still reads braces: "{{x}}" is logged as "{x}", while "{0}" throws.
// fmt::runtime moves that check to the call, because the text is not known at compile time.
// WarnFormat and ErrorFormat work alike.
void CLog::Format(std::string_view format) {
    HOTFIX_HOOK(Method::Format, void, std::string(format));
    engine::Debug::Log(fmt::format(fmt::runtime(format)));
}

void CLog::WarnFormat(std::string_view format) {
    HOTFIX_HOOK(Method::WarnFormat, void, std::string(format));
    engine::Debug::LogWarning(fmt::format(fmt::runtime(format)));
}

void CLog::ErrorFormat(std::string_view format) {
    HOTFIX_HOOK(Method::ErrorFormat, void, std::string(format));
    engine::Debug::LogError(fmt::format(fmt::runtime(format)));
}

void CLog::Log2File(std::string msg) {
    HOTFIX_HOOK(Method::Log2File, void, msg);
    FileLogManager::LogEntry(std::move(msg));
}

}  // namespace game::Gameplay

LUA_BINDING(CLog) {
    using game::Gameplay::CLog;
    lua::Class<CLog>(state, "Gameplay.CLog")
        .StaticFunction<[](const std::string& format) { CLog::Format(format); }>("Format")
        .StaticFunction<[](const std::string& format) { CLog::WarnFormat(format); }>("WarnFormat")
        .StaticFunction<[](const std::string& format) { CLog::ErrorFormat(format); }>("ErrorFormat")
        .StaticFunction<&CLog::Log2File>("Log2File");
}
