#pragma once

#include <filesystem>

namespace brindlemar {

/// Keeps a second game off a save however it reaches it: through another data folder whose prefs.db links to it, or
/// past a game.lock that was deleted. The lock lies on the save itself, on a byte far beyond those SQLite locks, and
/// belongs to this descriptor alone, so that SQLite closing its own descriptors of the file never lets it go. The
/// system lets go of it however the process ends.
class SaveLock {
public:
    SaveLock() = default;
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    /// Takes the lock of `file`, which it then holds in place of any other, and makes the file if `isMade`. Takes
    /// none where the file is not there, or this account or the disk cannot write it. Throws `StartupError` when
    /// another game holds it.
    void Take(const std::filesystem::path& file, bool isMade = false);
    bool IsHeld() const { return m_Descriptor >= 0; }

private:
    int m_Descriptor = -1;
};

}  // namespace brindlemar
