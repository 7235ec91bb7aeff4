/*
 * Keeps one password in a file of the persistent data folder. Save writes the text to a temporary
 * file, flushes it and renames it over the old one, so a failure on the way leaves the previous
 * password in place. Load opens the file, checks its type, owner and mode and then reads through
 * the same descriptor, so what was checked is what is read.
 */
#include "network/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "platform/engine/Application.h"

namespace game {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// Reads errno, so it has to run before another call can change it.
void LogFailure(const char* what, const std::string& path) {
    Log::err(fmt::format("credential store: cannot {0} {1}: {2}", what, path, std::strerror(errno)));
}

// A write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers 6 from
// offset 4. An interrupted call is repeated.
bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string CredentialStore::Path() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / kFileName).string();
}

bool CredentialStore::Save(const std::string& password) {
    const std::string path = Path();
    if (password.empty()) {
        // A file that does not exist counts as removed.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            LogFailure("remove", path);
            return false;
        }
        return true;
    }
    // Written beside the file and renamed over it, so a reader never sees half a password.
    const std::string temporary = path + ".tmp";
    ::unlink(temporary.c_str());
    // O_EXCL fails on an existing name, even a link, which is why a leftover is unlinked first.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) {
        LogFailure("create", temporary);
        return false;
    }
    // The umask can only narrow the mode; this makes it exactly owner read and write.
    const bool written = ::fchmod(fd, kOwnerOnly) == 0 && WriteAll(fd, password) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // Logged before the temporary file is removed, since that call may overwrite errno.
        LogFailure("write", path);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::string CredentialStore::Load() {
    const std::string path = Path();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) LogFailure("open", path);
        return {};
    }
    std::string password;
    struct stat info {};
    // One group or other bit is enough to refuse the file: 0640 fails, 0600 passes.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        Log::err(fmt::format("credential store: {0} is not a file only its owner can read; ignored", path));
    } else {
        char buffer[256];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            password.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return password;
}

}  // namespace game
