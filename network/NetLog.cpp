/*
 * Forwards tagged lines to the game logger and errors to the engine log.
 */
#include "network/NetLog.h"

#include "core/log/Log.h"
#include "platform/engine/Debug.h"

namespace game::netlog {

void Debug(std::string_view tag, std::string_view text) { Log::d(tag, text); }

void Error(std::string_view text) { engine::Debug::LogError(text); }

}  // namespace game::netlog
