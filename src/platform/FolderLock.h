#pragma once

#include <filesystem>

namespace brindlemar {

/// Keeps other games out of a data folder. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Throws `StartupError` when someone else holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_Descriptor;
};

}  // namespace brindlemar
