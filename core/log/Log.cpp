/*
 * Formats log lines and routes them to the engine's log. A message passes the filter, then the
 * on/off switch, then formatting and Emit; exceptions skip the formatting. The switch and the
 * filter are atomics shared by all threads.
 */
#include "core/log/Log.h"

#include <atomic>
#include <memory>

#include <fmt/format.h>

#include "core/util/DateTime.h"
#include "core/util/ThreadNumber.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace game {

namespace {

// Reads the engine's switch once, at first use; a later change of the engine's own setting does
// not alter this flag.
std::atomic<bool>& EnableBuildin() {
    static std::atomic<bool> enabled{engine::Debug::IsLogEnabled()};
    return enabled;
}

// Replaced whole, so a thread that is logging keeps the filter it started with.
std::atomic<std::shared_ptr<const Log::LogFilterDelegate>> s_Filter;

}  // namespace

bool Log::enable_buildin() { return EnableBuildin().load(); }

void Log::set_enable_buildin(bool enabled) { EnableBuildin().store(enabled); }

void Log::SetlogFilter(LogFilterDelegate filter) {
    s_Filter.store(filter ? std::make_shared<const LogFilterDelegate>(std::move(filter)) : nullptr);
}

// Without a filter everything passes. With one, only Ignore drops a message, so UseDefault, Log
// and LogStack have the same effect.
bool Log::Passes(eLogType type, std::string_view tag) {
    std::shared_ptr<const LogFilterDelegate> filter = s_Filter.load();
    return filter == nullptr || (*filter)(type, std::string(tag)) != eLogFilterLevel::Ignore;
}

// Thread number 1 counts as the main thread; a line from thread 5 shows @-5.
std::string Log::FormatLine(std::string_view tag, std::string_view text) {
    int thread = CurrentThreadNumber();
    int32_t frame = thread == 1 ? engine::Time::frameCount() : -thread;
    return fmt::format("{0} @{1} [{2}] {3}", FormatTimeOfDay(LocalClock::Now()), frame, tag, text);
}

void Log::Emit(eLogType type, const std::string& line) {
    switch (type) {
        case eLogType::Warning: engine::Debug::LogWarning(line); break;
        case eLogType::Error: engine::Debug::LogError(line); break;
        default: engine::Debug::Log(line); break;
    }
}

// Everything is caught, because an exception leaving a noexcept function would terminate the
// process.
void Log::e(const std::exception& exception) noexcept {
    try {
        if (Passes(eLogType::Exception, {}) && enable_buildin()) {
            engine::Debug::LogException(exception);
        }
    } catch (...) {}
}

void Log::e(std::exception_ptr exception) noexcept {
    try {
        if (exception != nullptr && Passes(eLogType::Exception, {}) && enable_buildin()) {
            engine::Debug::LogException(exception);
        }
    } catch (...) {}
}

}  // namespace game
