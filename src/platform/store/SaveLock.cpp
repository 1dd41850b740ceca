#include "platform/store/SaveLock.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/StartupError.h"

namespace brindlemar {
namespace {

/// SQLite locks bytes from 1 GiB on, and nothing else of the file.
constexpr off_t kLockedByte = std::int64_t{1} << 62;

bool IsUnsupported(int reason) {
    return reason == ENOLCK || reason == EINVAL || reason == ENOSYS || reason == EOPNOTSUPP || reason == EBADF;
}

[[noreturn]] void Refuse(const std::filesystem::path& file, int reason) {
    if (reason == EAGAIN || reason == EACCES || reason == EWOULDBLOCK)
        throw StartupError(fmt::format("another game is already running on the save {}", file.string()));
    throw StartupError(
        fmt::format("a second game cannot be kept off the save {}: {}", file.string(), std::strerror(reason)));
}

/// Locks the byte; a descriptor that may only read takes a shared lock, which keeps a writer out, and the whole file
/// besides, which keeps out another such game. Returns 0 or the reason it failed; where the disk keeps no such locks
/// at all, game.lock alone keeps a second game out, as it always did.
int Lock(int descriptor, bool isWritable) {
    struct flock region {};
    region.l_type = isWritable ? F_WRLCK : F_RDLCK;
    region.l_whence = SEEK_SET;
    region.l_start = kLockedByte;
    region.l_len = 1;
    if (fcntl(descriptor, F_OFD_SETLK, &region) != 0 && !IsUnsupported(errno)) return errno;
    if (!isWritable && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && !IsUnsupported(errno)) return errno;
    return 0;
}

/// Whether `file` still names what `descriptor` is open on: another game may have put a file in its place between
/// the open and the lock.
bool IsStillNamed(int descriptor, const std::filesystem::path& file) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && lstat(file.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

}  // namespace

SaveLock::~SaveLock() {
    for (const int descriptor : m_Descriptors) close(descriptor);
}

bool SaveLock::Take(const std::filesystem::path& file, bool isMade) {
    constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC;
    // A name that changes under every try is held by games that keep replacing it: the last try tells.
    for (int attempt = 0;; ++attempt) {
        bool isWritable = true;
        int descriptor = open(file.c_str(), O_RDWR | kFlags | (isMade ? O_CREAT : 0), 0644);
        if (descriptor < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            isWritable = false;
            descriptor = open(file.c_str(), O_RDONLY | kFlags);
        }
        if (descriptor < 0) {
            if (errno == ENOENT) return false;
            if (errno == EACCES || errno == EPERM) return true;
            throw StartupError(
                fmt::format("a second game cannot be kept off the save {}: {}", file.string(), std::strerror(errno)));
        }
        if (const int reason = Lock(descriptor, isWritable); reason != 0) {
            close(descriptor);
            Refuse(file, reason);
        }
        if (!IsStillNamed(descriptor, file) && attempt < 8) {
            close(descriptor);
            continue;
        }
        m_Descriptors.push_back(descriptor);
        m_IsWritable = isWritable;
        return true;
    }
}

}  // namespace brindlemar
