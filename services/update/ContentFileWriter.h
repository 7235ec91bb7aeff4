#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/tasks/Task.h"

namespace game {

// Puts a file of the content in place without ever leaving a half-written copy under
// its name: the bytes go to "<path>.download" first, which is then renamed over the
// old copy. Up to SyncWriteLimit bytes are written inside the call; larger files on
// the file-writer thread, completing on the main thread.
class ContentFileWriter {
public:
    static constexpr std::size_t SyncWriteLimit = 2097152;
    static constexpr const char* TemporarySuffix = ".download";

    // True once the file is in place; false (logged) when it could not be written, in
    // which case the old copy is untouched.
    static tasks::Task<bool> Write(std::string path, std::shared_ptr<const std::string> bytes);

    // The same, always inside the call.
    static bool WriteNow(const std::string& path, const std::string& bytes);
};

}  // namespace game
