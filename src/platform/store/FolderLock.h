#pragma once

#include <filesystem>

namespace brindlemar {

/// Keeps other games out of a data folder. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Throws `StartupError` when someone else holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    /// Not where no file could be made, in a folder that cannot be written.
    bool IsHeld() const { return m_Descriptor >= 0; }

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_Descriptor;
};

}  // namespace brindlemar
