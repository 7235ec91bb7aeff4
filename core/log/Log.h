#pragma once

// The game's logger. Each message is stamped "HH:mm:ss.fff @frame [tag] text" (the
// frame number on the main thread, the negated thread number elsewhere) and written to
// the engine's log at its level; an optional filter may drop messages by level and tag.
// Callable from any thread. Logging never throws at its caller: a failure anywhere
// inside, the filter's included, loses that message.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "core/util/TextForm.h"

namespace game {

class Log {
public:
    enum class eLogType : int32_t { Log = 0, Warning = 1, Error = 2, Exception = 3 };
    enum class eLogFilterLevel : int32_t { UseDefault = 0, Ignore = 1, Log = 2, LogStack = 3 };
    // The tag is "" for messages without one.
    using LogFilterDelegate = std::function<eLogFilterLevel(eLogType type, const std::string& tag)>;

    // Whether lines reach the engine's log; starts as the engine's own switch.
    static bool enable_buildin();
    static void set_enable_buildin(bool enabled);

    static void SetlogFilter(LogFilterDelegate filter);

    template <class Message>
    static void d(std::string_view tag, const Message& message) noexcept {
        Write(eLogType::Log, tag, message);
    }
    template <class Message>
    static void d(const Message& message) noexcept {
        Write(eLogType::Log, {}, message);
    }
    template <class Message>
    static void dt(std::string_view tag, const Message& message) noexcept {
        Write(eLogType::Log, tag, message);
    }
    template <class Message>
    static void w(std::string_view tag, const Message& message) noexcept {
        Write(eLogType::Warning, tag, message);
    }
    template <class Message>
    static void w(const Message& message) noexcept {
        Write(eLogType::Warning, {}, message);
    }
    template <class Message>
    static void err(std::string_view tag, const Message& message) noexcept {
        Write(eLogType::Error, tag, message);
    }
    template <class Message>
    static void err(const Message& message) noexcept {
        Write(eLogType::Error, {}, message);
    }
    // The exception goes to the engine's exception log as it is; an empty pointer writes nothing.
    static void e(const std::exception& exception) noexcept;
    static void e(std::exception_ptr exception) noexcept;

    // The line as written: "{0:HH:mm:ss.fff} @{1} [{2}] {3}" at the current time.
    static std::string FormatLine(std::string_view tag, std::string_view text);

private:
    template <class Message>
    static void Write(eLogType type, std::string_view tag, const Message& message) noexcept {
        try {
            if (Passes(type, tag) && enable_buildin()) {
                Emit(type, FormatLine(tag, ToText(message)));
            }
        } catch (...) {}
    }

    static bool Passes(eLogType type, std::string_view tag);
    static void Emit(eLogType type, const std::string& line);
};

}  // namespace game
