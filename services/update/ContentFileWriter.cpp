#include "services/update/ContentFileWriter.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "core/log/Log.h"

namespace game {
namespace {

// The one thread that writes large files, started on first use and kept for the
// process (it only ever waits for work).
class FileWriterThread {
public:
    static FileWriterThread& Instance() {
        static auto* instance = new FileWriterThread;
        return *instance;
    }

    void Run(std::function<void()> work) {
        {
            std::lock_guard lock(m_Mutex);
            m_Work.push_back(std::move(work));
        }
        m_Ready.notify_one();
    }

private:
    FileWriterThread() {
        std::thread([this] { Loop(); }).detach();
    }

    void Loop() {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(m_Mutex);
                m_Ready.wait(lock, [this] { return !m_Work.empty(); });
                work = std::move(m_Work.front());
                m_Work.pop_front();
            }
            work();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Ready;
    std::deque<std::function<void()>> m_Work;
};

// Empty on success, else what went wrong.
std::string WriteAndRename(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ContentFileWriter::TemporarySuffix;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return "cannot write " + temporary;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return "cannot rename " + temporary + " to " + path;
    }
    return {};
}

bool Report(const std::string& failure) {
    if (!failure.empty()) Log::err("ContentFileWriter: " + failure);
    return failure.empty();
}

}  // namespace

bool ContentFileWriter::WriteNow(const std::string& path, const std::string& bytes) {
    return Report(WriteAndRename(path, bytes));
}

tasks::Task<bool> ContentFileWriter::Write(std::string path, std::shared_ptr<const std::string> bytes) {
    if (bytes->size() <= SyncWriteLimit) co_return WriteNow(path, *bytes);
    auto done = tasks::CompletionSource<std::string>::Rent();
    tasks::Task<std::string> written = done.Task();
    FileWriterThread::Instance().Run(
        [done, path, bytes]() mutable { done.TrySetResult(WriteAndRename(path, *bytes)); });
    const std::string failure = co_await written;
    co_return Report(failure);
}

}  // namespace game
