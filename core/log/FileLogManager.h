#pragma once

// Per-run text logs in persistentDataPath/Logs/LOGS/<run name>/: a console log that
// receives every engine error and exception that comes with a stack trace, and a custom
// log of the application's own entries. Entries wait in memory and are appended every
// 10 s of unscaled time and whenever the application pauses, resumes, gains or loses
// focus. The appends run on a writer thread; the queues take entries from any thread.
//
// Run and file names: "<hour>_<minute>_<day>_<month>_<yyyy>_<guid>" and
// "<prefix>_<run name>.txt", each with a fresh time stamp and GUID.

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"

namespace game {

class FileLogManager : public engine::Behaviour {
public:
    static constexpr std::string_view CUSTOM_LOG_FILENAME = "CustomLog";
    static constexpr std::string_view CONSOLE_LOG_FILENAME = "CONSOLE_LOG";
    static constexpr std::string_view PARENT_DIRECTORY_NAME = "LOGS";
    static constexpr float RoutineCheckInterval = 10.0f;

    // Queues a custom entry, stamped with the local date and time.
    static void LogEntry(std::string rawentry);
    // Shows where the logs are: this headless client writes the log root to the engine's log.
    static void ShowDirectory();

    // ShowDirectory when this key goes down.
    engine::KeyCode ShowDirectoryKey = engine::KeyCode::L;

    virtual void OnLogMessageReceived(const std::string& logString, const std::string& stackTrace,
                                      engine::LogType type);
    // Hands both queues to the writer and empties them.
    void LogAll();

    // The current run (empty before the first manager was created).
    static std::string ParentPath();
    static std::string CustomLogFileName();
    static std::string ConsoleLogFileName();
    // Blocks until the appends handed over so far were attempted.
    static void WaitForWrites();

    // "<hour>_<minute>_<day>_<month>_<yyyy>_<guid>" for the local time now.
    static std::string NewRunName();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    int m_LogToken = 0;
    bool m_Counted = false;
    float m_NextRoutineCheck = 0.0f;
};

}  // namespace game
