#include "platform/store/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/Presence.h"
#include "platform/StartupError.h"
#include "platform/store/Database.h"
#include "platform/store/StoreFiles.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;

/// A descriptor of the lock file, or -1 and the reason; read-only where the file cannot be written.
int Open(const fs::path& file) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (descriptor >= 0 || (errno != EACCES && errno != EROFS)) return descriptor;
    return open(file.c_str(), O_RDONLY | kFlags);
}

bool IsFile(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

/// Sets aside what stands under the lock's name and is no file, unless a game that started at the same moment has
/// done so already.
void ClearWay(const fs::path& folder, const fs::path& file) {
    if (Presence::Of(file).kind == Presence::Kind::File) return;
    try {
        if (const std::optional<fs::path> aside = StoreFiles::SetAside(file)) {
            Log::Error("{} is not a file, which the game needs to keep a second game out. It is kept as {}.",
                       file.string(), aside->string());
        }
    } catch (const DatabaseError& failure) {
        // Moved aside by such a game between the look and the move.
        const Presence::Kind now = Presence::Of(file).kind;
        if (now == Presence::Kind::File || now == Presence::Kind::Nothing) return;
        throw StartupError(
            fmt::format("a second game cannot be kept out of the data folder {}: {}", folder.string(), failure.what()));
    }
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
    // A file of its own, which a folder that cannot be listed still lets the game open.
    const fs::path file = folder / "game.lock";
    m_Descriptor = Open(file);
    // A socket cannot be opened at all.
    const bool isOdd = m_Descriptor >= 0 ? !IsFile(m_Descriptor) : errno == EISDIR || errno == ELOOP || errno == ENXIO;
    if (isOdd) {
        if (m_Descriptor >= 0) close(m_Descriptor);
        ClearWay(folder, file);
        m_Descriptor = Open(file);
    }
    if (m_Descriptor < 0) {
        const int reason = errno;
        // Where no file can be made, the game only reads, and a second one does no harm.
        if (access(folder.c_str(), W_OK | X_OK) != 0) return;
        throw StartupError(
            fmt::format("a second game cannot be kept out of the data folder {} ({} cannot be opened: {})",
                        folder.string(), file.string(), std::strerror(reason)));
    }
    if (flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(m_Descriptor);
        if (reason == EWOULDBLOCK) {
            throw StartupError(fmt::format("another game is already running on the data folder {}", folder.string()));
        }
        throw StartupError(
            fmt::format("a second game cannot be kept out of the data folder {} ({} cannot be locked: {})",
                        folder.string(), file.string(), std::strerror(reason)));
    }
}

FolderLock::~FolderLock() {
    if (m_Descriptor >= 0) close(m_Descriptor);
}

}  // namespace brindlemar
