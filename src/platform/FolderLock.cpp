#include "platform/FolderLock.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/StartupError.h"

namespace brindlemar {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // A folder that cannot be made is no reason to stop: the first write reports it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    m_Descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_Descriptor >= 0 && flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_Descriptor);
        throw StartupError(fmt::format("another game is already running on the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    if (m_Descriptor >= 0) close(m_Descriptor);
}

}  // namespace brindlemar
