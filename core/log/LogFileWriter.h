#pragma once

// The two log files of one run and the thread that appends to them. Appends run in
// the order they were queued; a log file that has disappeared is created again under
// a fresh name before the next append. A failed append is reported in the engine's
// error log and retried, with everything queued after it, at the next append.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace game {

class LogFileWriter {
public:
    struct Names {
        std::string customLogFileName;
        std::string consoleLogFileName;
    };

    // Creates both files empty in `runFolder`, named by `newFileName(prefix)`.
    LogFileWriter(std::string runFolder, std::function<std::string(const std::string& prefix)> newFileName,
                  std::string customPrefix, std::string consolePrefix);
    // Finishes the queued appends, then stops the thread.
    ~LogFileWriter();
    LogFileWriter(const LogFileWriter&) = delete;
    LogFileWriter& operator=(const LogFileWriter&) = delete;

    void Append(std::string customText, std::string consoleText);
    // Blocks until everything queued so far was attempted.
    void WaitIdle();

    const std::string& RunFolder() const { return m_RunFolder; }
    Names FileNames();

private:
    struct Job {
        std::string customText;
        std::string consoleText;
        bool customDone = false;
    };

    void Run();
    bool Write(Job& job);
    bool AppendTo(std::string& fileName, const std::string& prefix, const std::string& text);
    std::string CreateFile(const std::string& prefix);

    const std::string m_RunFolder;
    const std::function<std::string(const std::string&)> m_NewFileName;
    const std::string m_CustomPrefix;
    const std::string m_ConsolePrefix;

    std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::deque<Job> m_Jobs;
    bool m_Busy = false;
    bool m_Retry = false;  // the front job failed; wait for the next append
    bool m_Stop = false;
    Names m_Names;
    std::thread m_Thread;
};

}  // namespace game
