#pragma once

// A data root of the process's own under the temp directory, removed with the object:
// runs of the benchmarks at the same time never share (nor remove) each other's files.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace bench::road {

class ScratchDataRoot {
public:
    explicit ScratchDataRoot(const char* prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) m_Path = pattern;
    }
    ScratchDataRoot(const ScratchDataRoot&) = delete;
    ScratchDataRoot& operator=(const ScratchDataRoot&) = delete;
    ~ScratchDataRoot() {
        std::error_code ignored;
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ignored);
    }

    // Empty when the folder could not be made.
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace bench::road
