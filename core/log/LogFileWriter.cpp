/*
 * Appends text to two log files on a thread of its own. Append queues a job and wakes Run, which
 * takes jobs from the front and hands each to Write. m_Lock guards the queue, the flags and the
 * names; it is released during the file work, so Append does not wait for the disk.
 */
#include "core/log/LogFileWriter.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/engine/Debug.h"

namespace game {

LogFileWriter::LogFileWriter(std::string runFolder, std::function<std::string(const std::string&)> newFileName,
                             std::string customPrefix, std::string consolePrefix)
    : m_RunFolder(std::move(runFolder)),
      m_NewFileName(std::move(newFileName)),
      m_CustomPrefix(std::move(customPrefix)),
      m_ConsolePrefix(std::move(consolePrefix)) {
    // Both names are set before the thread starts, so no lock is needed here.
    m_Names.consoleLogFileName = CreateFile(m_ConsolePrefix);
    m_Names.customLogFileName = CreateFile(m_CustomPrefix);
    m_Thread = std::thread([this] { Run(); });
}

LogFileWriter::~LogFileWriter() {
    {
        std::lock_guard guard(m_Lock);
        m_Stop = true;
    }
    m_Changed.notify_all();
    m_Thread.join();
}

void LogFileWriter::Append(std::string customText, std::string consoleText) {
    {
        std::lock_guard guard(m_Lock);
        m_Jobs.push_back({std::move(customText), std::move(consoleText)});
        // New work lifts the pause after a failure; the failed job is at the front and is tried
        // again before this one.
        m_Retry = false;
    }
    m_Changed.notify_all();
}

void LogFileWriter::WaitIdle() {
    std::unique_lock guard(m_Lock);
    // A failed job still in the queue counts as attempted; otherwise this would block until the
    // next Append.
    m_Changed.wait(guard, [this] { return !m_Busy && (m_Jobs.empty() || m_Retry); });
}

LogFileWriter::Names LogFileWriter::FileNames() {
    std::lock_guard guard(m_Lock);
    return m_Names;
}

void LogFileWriter::Run() {
    std::unique_lock guard(m_Lock);
    for (;;) {
        m_Changed.wait(guard, [this] { return m_Stop || (!m_Jobs.empty() && !m_Retry); });
        // Stopping does not cut the queue short: jobs are written until none is left or one fails.
        // After a failure the rest are given up, so the destructor's join can return.
        if (m_Jobs.empty() || (m_Retry && m_Stop)) {
            return;
        }
        m_Busy = true;
        Job job = std::move(m_Jobs.front());
        m_Jobs.pop_front();
        guard.unlock();
        bool written = Write(job);
        guard.lock();
        if (!written) {
            // Back to the front, so that the text keeps its order.
            m_Jobs.push_front(std::move(job));
            m_Retry = true;
        }
        m_Busy = false;
        m_Changed.notify_all();
    }
}

bool LogFileWriter::Write(Job& job) {
    std::string customName;
    std::string consoleName;
    {
        std::lock_guard guard(m_Lock);
        customName = m_Names.customLogFileName;
        consoleName = m_Names.consoleLogFileName;
    }
    bool ok = job.customDone || AppendTo(customName, m_CustomPrefix, job.customText);
    // Remembered in the job, so a retry after a failed console append does not write the custom
    // text twice.
    job.customDone = ok;
    ok = ok && AppendTo(consoleName, m_ConsolePrefix, job.consoleText);
    std::lock_guard guard(m_Lock);
    // Stored even on failure, as AppendTo may already have created a file under a new name.
    m_Names.customLogFileName = customName;
    m_Names.consoleLogFileName = consoleName;
    return ok;
}

bool LogFileWriter::AppendTo(std::string& fileName, const std::string& prefix, const std::string& text) {
    std::error_code error;
    if (fileName.empty() || !std::filesystem::exists(std::filesystem::path(m_RunFolder) / fileName, error)) {
        fileName = CreateFile(prefix);
    }
    std::filesystem::path path = std::filesystem::path(m_RunFolder) / fileName;
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.flush();
    if (!file) {
        engine::Debug::LogError("FileLogManager: cannot append to " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

std::string LogFileWriter::CreateFile(const std::string& prefix) {
    std::string fileName = m_NewFileName(prefix);
    std::ofstream file(std::filesystem::path(m_RunFolder) / fileName, std::ios::binary | std::ios::trunc);
    return fileName;
}

}  // namespace game
