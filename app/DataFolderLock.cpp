/*
 * Keeps two clients from sharing a data folder by holding an flock on its client.lock for as long
 * as the DataFolderLock lives. The lock counts, not the file: client.lock stays behind after a run
 * and blocks nobody.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace app {
namespace {

std::string ReadAll(int descriptor) {
    std::string text;
    char buffer[64];
    ssize_t count = 0;
    // pread continues at the length read so far and leaves the file position alone.
    while ((count = pread(descriptor, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0) {
        text.append(buffer, static_cast<size_t>(count));
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace

std::optional<DataFolderLock> DataFolderLock::Take(const std::string& dataRoot, std::string& reason) {
    const std::string path = (std::filesystem::path(dataRoot) / "client.lock").string();
    // Creates the file but not the folder, which must already exist. O_CLOEXEC keeps a program
    // started by exec from inheriting the lock.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        reason = "cannot open " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, as the read and the close below may overwrite errno.
        const int error = errno;
        const std::string holder = ReadAll(descriptor);
        close(descriptor);
        reason = error == EWOULDBLOCK ? "the data folder " + dataRoot + " is in use by another client" +
                                            (holder.empty() ? std::string() : " (process " + holder + ")") +
                                            "; give each client its own --data"
                                      : "cannot lock " + path + ": " + std::strerror(error);
        return std::nullopt;
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    // Only a refused client's line reads the process id: the lock holds without it.
    if (ftruncate(descriptor, 0) == 0) (void)!pwrite(descriptor, pid.data(), pid.size(), 0);
    return DataFolderLock(descriptor);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : m_Descriptor(other.m_Descriptor) {
    // Marks the source as empty; otherwise its destructor would close the descriptor and release
    // the lock.
    other.m_Descriptor = -1;
}

DataFolderLock::~DataFolderLock() {
    if (m_Descriptor >= 0) close(m_Descriptor);
}

}  // namespace app
