#include "platform/engine/Debug.h"

#include "platform/engine/detail/TypeName.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace engine {
namespace {

// A registered handler. `running` counts its calls in progress on every thread; once
// `removed` is set no new call starts, and the removal waits for the others to end.
struct Listener {
    Debug::LogHandler handler;
    int running = 0;
    bool removed = false;
};

struct LogState {
    std::mutex mutex;
    std::condition_variable callEnded;                   // a call of a removed listener has returned
    std::map<int, std::shared_ptr<Listener>> listeners;  // by token, which grows: registration order
    int nextToken = 1;
    bool enabled = true;
    bool console = true;
    std::mutex consoleMutex;
};

LogState& State() {
    static LogState state;
    return state;
}

// The listeners this thread is inside, innermost last. A handler that removes itself (or
// a listener further out on its own stack) cannot wait for those calls to return.
thread_local std::vector<const Listener*> t_calling;

void Call(LogState& state, Listener& listener, const std::string& text, const std::string& stack, LogType type) {
    {
        std::lock_guard lock(state.mutex);
        if (listener.removed) {
            return;
        }
        ++listener.running;
    }
    t_calling.push_back(&listener);
    try {
        listener.handler(text, stack, type);
    } catch (...) {
        // A failing listener must not break logging for the others or the caller.
    }
    t_calling.pop_back();
    std::lock_guard lock(state.mutex);
    --listener.running;
    if (listener.removed) {
        state.callEnded.notify_all();
    }
}

// Takes the listener out and waits, with `lock` held on entry and exit, until no other
// thread is inside it. The handler is handed back to be destroyed outside the lock, unless
// this thread is inside it itself; then the last dispatch holding it lets it go.
Debug::LogHandler Detach(std::unique_lock<std::mutex>& lock, LogState& state,
                         std::map<int, std::shared_ptr<Listener>>::iterator entry) {
    std::shared_ptr<Listener> listener = std::move(entry->second);
    state.listeners.erase(entry);
    listener->removed = true;
    const auto ownCalls = std::count(t_calling.begin(), t_calling.end(), listener.get());
    state.callEnded.wait(lock, [&] { return listener->running == ownCalls; });
    return ownCalls == 0 ? std::move(listener->handler) : Debug::LogHandler();
}

// Whether the text begins with a time of day as the game's log writes it ("HH:mm:ss.fff ").
bool BeginsWithTimeOfDay(std::string_view text) {
    static constexpr std::string_view kShape = "00:00:00.000 ";
    if (text.size() < kShape.size()) return false;
    for (size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return false;
    }
    return true;
}

// "HH:mm:ss.fff " of the local time now.
std::string TimeOfDayNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d ", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return text;
}

std::string DescribeException(const std::exception& exception) {
    return detail::DemangledTypeName(typeid(exception)) + ": " + exception.what();
}

}  // namespace

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogState& state = State();
    std::vector<std::shared_ptr<Listener>> listeners;
    bool console = false;
    {
        std::lock_guard lock(state.mutex);
        if (!state.enabled) {
            return;
        }
        console = state.console;
        listeners.reserve(state.listeners.size());
        for (const auto& [token, listener] : state.listeners) {
            listeners.push_back(listener);
        }
    }
    const std::string text(message);
    const std::string stack(stackTrace);
    if (console) {
        // Every console line carries its time: the game's log writes its own, the rest
        // (the engine's, the client's) gets the time it is written.
        const std::string line = BeginsWithTimeOfDay(text) ? text : TimeOfDayNow() + text;
        std::lock_guard lock(state.consoleMutex);
        // Warnings, errors, assertions and exceptions go to stderr as well, so that
        // a user can keep them apart from the rest.
        for (std::FILE* stream : {stdout, stderr}) {
            if (stream == stderr && type == LogType::Log) break;
            std::fwrite(line.data(), 1, line.size(), stream);
            std::fputc('\n', stream);
            std::fflush(stream);
        }
    }
    for (const auto& listener : listeners) {
        Call(state, *listener, text, stack, type);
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
    auto listener = std::make_shared<Listener>();
    listener->handler = std::move(handler);
    State().listeners.emplace(token, std::move(listener));
    return token;
}

void Debug::RemoveLogMessageReceived(int token) {
    LogHandler released;
    std::unique_lock lock(State().mutex);
    const auto entry = State().listeners.find(token);
    if (entry != State().listeners.end()) {
        released = Detach(lock, State(), entry);
    }
}

void Debug::SetConsoleOutput(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

void Debug::ResetForTests() {
    std::vector<LogHandler> released;
    std::unique_lock lock(State().mutex);
    while (!State().listeners.empty()) {
        released.push_back(Detach(lock, State(), State().listeners.begin()));
    }
    State().enabled = true;
}

}  // namespace engine
