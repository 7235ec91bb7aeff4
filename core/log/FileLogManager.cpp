/*
 * Collects log entries in two in-memory queues shared by every manager and hands them to a
 * LogFileWriter. LogEntry and the engine's log callback fill the queues, LogAll empties them, and
 * Awake creates the writer for a new run. A newer manager's writer replaces the earlier one, and
 * the last manager to be destroyed takes the writer down. One mutex guards this state, and
 * OnDestroy and Awake let go of a writer only outside it.
 */
#include "core/log/FileLogManager.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/log/FolderPaths.h"
#include "core/log/LogFileWriter.h"
#include "core/util/DateTime.h"
#include "platform/engine/Time.h"

namespace game {

namespace {

// Shared by every manager, as the queues and the current run are.
struct FileLogState {
    std::mutex lock;
    std::vector<std::string> _customLogs;
    std::vector<std::string> _consoleLogs;
    // Null before the first Awake and after the last OnDestroy. Users take a copy, which keeps the
    // writer alive if it is replaced meanwhile.
    std::shared_ptr<LogFileWriter> writer;
    int liveManagers = 0;
};

FileLogState& State() {
    static FileLogState state;
    return state;
}

std::shared_ptr<LogFileWriter> CurrentWriter() {
    std::lock_guard guard(State().lock);
    return State().writer;
}

std::string NewGuid() {
    thread_local std::mt19937_64 random{std::random_device{}()};
    uint64_t high = random();
    uint64_t low = random();
    // A high half ending in ABCD ends in 4BCD after this, so the third group starts with 4. On the
    // next line a top byte of FF becomes BF, so the fourth group starts with 8, 9, a or b.
    high = (high & ~0xF000ULL) | 0x4000ULL;            // version 4
    low = (low & ~(0xC0ULL << 56)) | (0x80ULL << 56);  // RFC 4122 variant
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFFFFFFFFFFULL);
}

std::string NewLogFileName(const std::string& prefix) { return prefix + "_" + FileLogManager::NewRunName() + ".txt"; }

}  // namespace

// Only the year is padded: hour 9, minute 5, day 3, month 7 and year 2024 give 9_5_3_7_2024_ and
// the GUID, so names do not sort by time.
std::string FileLogManager::NewRunName() {
    LocalDateTime now = LocalClock::Now();
    return fmt::format("{}_{}_{}_{}_{:04}_{}", now.hour, now.minute, now.day, now.month, now.year, NewGuid());
}

// Needs no manager: without one the entry waits in the queue until a LogAll finds a writer.
void FileLogManager::LogEntry(std::string rawentry) {
    std::string line = FormatGeneralDateTime(LocalClock::Now()) + "------" + rawentry;
    std::lock_guard guard(State().lock);
    State()._customLogs.push_back(std::move(line));
}

void FileLogManager::ShowDirectory() {
    std::string root = FolderPaths::RootPath();
    if (!root.empty()) {
        engine::Debug::Log("Log folder: " + root);
    }
}

void FileLogManager::OnLogMessageReceived(const std::string& logString, const std::string& stackTrace,
                                          engine::LogType type) {
    if ((type != engine::LogType::Error && type != engine::LogType::Exception) || logString.empty() ||
        stackTrace.empty()) {
        return;
    }
    const char* typeName = type == engine::LogType::Error ? "Error" : "Exception";
    // One lock for all nine pieces keeps the reports of two threads from mixing.
    std::lock_guard guard(State().lock);
    auto& pieces = State()._consoleLogs;
    for (std::string piece :
         {std::string("\n"), std::string("--------------"), std::string("LOG TYPE : ") + typeName, std::string("\n"),
          logString, std::string("\n\n STACK:"), stackTrace, std::string("--------------"), std::string("\n")}) {
        pieces.push_back(std::move(piece));
    }
}

void FileLogManager::LogAll() {
    std::string customText;
    std::string consoleText;
    std::shared_ptr<LogFileWriter> writer;
    {
        std::lock_guard guard(State().lock);
        writer = State().writer;
        // Returns before the queues are touched, so entries made ahead of the first writer are
        // kept.
        if (writer == nullptr) {
            return;
        }
        for (const std::string& entry : State()._customLogs) {
            customText += entry + "\n";
        }
        for (const std::string& piece : State()._consoleLogs) {
            consoleText += piece;
        }
        State()._customLogs.clear();
        State()._consoleLogs.clear();
    }
    // Each text gets one more newline: custom entries a and b become two lines and a blank one,
    // and empty queues still add a lone newline to each file.
    writer->Append(customText + "\n", consoleText + "\n");
}

std::string FileLogManager::ParentPath() {
    std::shared_ptr<LogFileWriter> writer = CurrentWriter();
    return writer != nullptr ? writer->RunFolder() : std::string();
}

std::string FileLogManager::CustomLogFileName() {
    std::shared_ptr<LogFileWriter> writer = CurrentWriter();
    return writer != nullptr ? writer->FileNames().customLogFileName : std::string();
}

std::string FileLogManager::ConsoleLogFileName() {
    std::shared_ptr<LogFileWriter> writer = CurrentWriter();
    return writer != nullptr ? writer->FileNames().consoleLogFileName : std::string();
}

// Entries still in the queues are not covered; call LogAll first to include them.
void FileLogManager::WaitForWrites() {
    if (std::shared_ptr<LogFileWriter> writer = CurrentWriter()) {
        writer->WaitIdle();
    }
}

void FileLogManager::Awake() {
    std::filesystem::path runFolder =
        std::filesystem::path(FolderPaths::RootPath()) / PARENT_DIRECTORY_NAME / NewRunName();
    std::filesystem::create_directories(runFolder);
    auto writer = std::make_shared<LogFileWriter>(runFolder.string(), NewLogFileName, std::string(CUSTOM_LOG_FILENAME),
                                                  std::string(CONSOLE_LOG_FILENAME));
    // Destroying a writer joins its thread, and an error logged on that thread can reach
    // OnLogMessageReceived, which takes State().lock. Joining while holding the lock could
    // therefore deadlock.
    std::shared_ptr<LogFileWriter> previous;
    {
        std::lock_guard guard(State().lock);
        previous = std::exchange(State().writer, std::move(writer));
        ++State().liveManagers;
        // Set only together with the count, so a manager whose Awake threw earlier does not lower
        // it in OnDestroy.
        m_Counted = true;
    }
    previous.reset();  // finishes its appends outside the lock: the writer may log an error
    LogEntry("Loaded..");
    m_LogToken = engine::Debug::AddLogMessageReceived(
        [this](const std::string& message, const std::string& stack, engine::LogType type) {
            OnLogMessageReceived(message, stack, type);
        });
    m_NextRoutineCheck = engine::Time::unscaledTime() + RoutineCheckInterval;
}

void FileLogManager::Update() {
    if (engine::Input::GetKeyDown(ShowDirectoryKey)) {
        ShowDirectory();
    }
    float now = engine::Time::unscaledTime();
    if (now < m_NextRoutineCheck) {
        return;
    }
    // After a long frame the missed checks collapse into one: with a check due at 20 and the time
    // at 47, the next moves to 50 and LogAll runs once.
    while (m_NextRoutineCheck <= now) {
        m_NextRoutineCheck += RoutineCheckInterval;
    }
    LogAll();
}

void FileLogManager::OnDestroy() {
    engine::Debug::RemoveLogMessageReceived(m_LogToken);
    if (!m_Counted) {
        return;
    }
    std::shared_ptr<LogFileWriter> last;  // the last manager's writer finishes and stops outside the lock
    {
        std::lock_guard guard(State().lock);
        if (--State().liveManagers == 0) {
            // Moving leaves the shared pointer null, so from here on LogAll returns early and the
            // path and file name getters return empty strings.
            last = std::move(State().writer);
        }
    }
}

void FileLogManager::OnApplicationPause(bool paused) {
    LogEntry(paused ? "SOFTWARE PAUSED." : "SOFTWARE UN-PAUSED.");
    LogAll();
}

void FileLogManager::OnApplicationFocus(bool focused) {
    LogEntry(focused ? "SOFTWARE FOCUSED" : "SOFTWARE UN-FOCUSED");
    LogAll();
}

}  // namespace game
