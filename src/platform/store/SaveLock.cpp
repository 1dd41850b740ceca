#include "platform/store/SaveLock.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/StartupError.h"

namespace brindlemar {
namespace {

/// SQLite locks bytes from 1 GiB on, and nothing else of the file.
constexpr off_t kLockedByte = std::int64_t{1} << 62;

bool IsUnsupported(int reason) {
    return reason == ENOLCK || reason == EINVAL || reason == ENOSYS || reason == EOPNOTSUPP;
}

}  // namespace

SaveLock::~SaveLock() {
    if (m_Descriptor >= 0) close(m_Descriptor);
}

void SaveLock::Take(const std::filesystem::path& file, bool isMade) {
    const int descriptor = open(file.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | (isMade ? O_CREAT : 0), 0644);
    if (descriptor < 0) {
        if (errno == ENOENT || errno == EACCES || errno == EPERM || errno == EROFS) return;
        throw StartupError(
            fmt::format("a second game cannot be kept off the save {}: {}", file.string(), std::strerror(errno)));
    }
    struct flock region {};
    region.l_type = F_WRLCK;
    region.l_whence = SEEK_SET;
    region.l_start = kLockedByte;
    region.l_len = 1;
    // Where the disk keeps no such locks at all, game.lock alone keeps a second game out, as it always did.
    if (fcntl(descriptor, F_OFD_SETLK, &region) != 0 && !IsUnsupported(errno)) {
        const int reason = errno;
        close(descriptor);
        if (reason == EAGAIN || reason == EACCES)
            throw StartupError(fmt::format("another game is already running on the save {}", file.string()));
        throw StartupError(
            fmt::format("a second game cannot be kept off the save {}: {}", file.string(), std::strerror(reason)));
    }
    if (m_Descriptor >= 0) close(m_Descriptor);
    m_Descriptor = descriptor;
}

}  // namespace brindlemar
