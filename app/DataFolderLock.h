#pragma once

#include <optional>
#include <string>

namespace app {

// Keeps one client per data folder: an exclusive lock (flock) on "<data>/client.lock",
// held for the life of the process. The system drops it when the process ends however
// it ends, so a killed client leaves no lock behind.
class DataFolderLock {
public:
    // Takes the lock; on failure `reason` says why (another client holds it, with its
    // process id when the file names one).
    static std::optional<DataFolderLock> Take(const std::string& dataRoot, std::string& reason);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int descriptor) : m_Descriptor(descriptor) {}
    int m_Descriptor = -1;
};

}  // namespace app
