#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The engine log. Every entry goes to the log-message handlers (message, stack
// trace, type) and, unless switched off, to stdout; every entry but a Log entry to
// stderr as well. Safe to call from any thread;
// handlers run on the thread that logs.
class Debug {
public:
    using LogHandler = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogAssertion(std::string_view message);
    // An entry of type Exception whose message is "<exception type>: <what()>" and whose
    // stack trace is the what() text.
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);
    // Logs an assertion entry when `condition` is false.
    static void Assert(bool condition, std::string_view message = "Assertion failed");

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogWarning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogError(fmt::format(format, std::forward<Args>(args)...));
    }

    // The one entry point the others go through.
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // While disabled nothing is written and no handler is called.
    static bool IsLogEnabled();
    static void SetLogEnabled(bool enabled);

    // Handlers are called in registration order; a handler that throws is skipped
    // for that entry. The token removes the handler again: once the removal returns,
    // the handler runs on no other thread and is never called again (an entry being
    // dispatched meanwhile skips it), so its owner may be destroyed. The removal waits
    // for calls in progress on other threads; a handler must therefore never wait for
    // a thread that may be removing it.
    static int AddLogMessageReceived(LogHandler handler);
    static void RemoveLogMessageReceived(int token);

    // The stdout and stderr copies (on by default; tests switch them off).
    static void SetConsoleOutput(bool enabled);

    // Removes every handler and enables the log again (the console setting stays).
    static void ResetForTests();
};

}  // namespace engine
