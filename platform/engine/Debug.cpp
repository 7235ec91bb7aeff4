#include "platform/engine/Debug.h"

#include "platform/engine/detail/TypeName.h"

#include <cxxabi.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Debug::LogHandler> handlers;  // by token, which grows: registration order
    int nextToken = 1;
    bool enabled = true;
    bool console = true;
    std::mutex consoleMutex;
};

LogState& State() {
    static LogState state;
    return state;
}

std::string DescribeException(const std::exception& exception) {
    return detail::DemangledTypeName(typeid(exception)) + ": " + exception.what();
}

}  // namespace

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogState& state = State();
    std::vector<LogHandler> handlers;
    bool console = false;
    {
        std::lock_guard lock(state.mutex);
        if (!state.enabled) {
            return;
        }
        console = state.console;
        handlers.reserve(state.handlers.size());
        for (const auto& [token, handler] : state.handlers) {
            handlers.push_back(handler);
        }
    }
    const std::string text(message);
    const std::string stack(stackTrace);
    if (console) {
        std::lock_guard lock(state.consoleMutex);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    for (const LogHandler& handler : handlers) {
        try {
            handler(text, stack, type);
        } catch (...) {
            // A failing listener must not break logging for the others or the caller.
        }
    }
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogAssertion(std::string_view message) { Write(LogType::Assert, message); }

void Debug::Assert(bool condition, std::string_view message) {
    if (!condition) {
        LogAssertion(message);
    }
}

// C++ keeps no call stack in an exception, so its text stands in for the stack trace
// that log listeners (the file logs) require of an exception entry.
void Debug::LogException(const std::exception& exception) {
    Write(LogType::Exception, DescribeException(exception), exception.what());
}

void Debug::LogException(std::exception_ptr exception) {
    if (!exception) {
        return;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e);
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        const std::string text = type != nullptr ? detail::DemangledTypeName(*type) : std::string("unknown exception");
        Write(LogType::Exception, text, text);
    }
}

bool Debug::IsLogEnabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Debug::SetLogEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

int Debug::AddLogMessageReceived(LogHandler handler) {
    std::lock_guard lock(State().mutex);
    int token = State().nextToken++;
    State().handlers.emplace(token, std::move(handler));
    return token;
}

void Debug::RemoveLogMessageReceived(int token) {
    std::lock_guard lock(State().mutex);
    State().handlers.erase(token);
}

void Debug::SetConsoleOutput(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

void Debug::ResetForTests() {
    std::lock_guard lock(State().mutex);
    State().handlers.clear();
    State().enabled = true;
}

}  // namespace engine
