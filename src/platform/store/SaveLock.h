#pragma once

#include <filesystem>
#include <vector>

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

    /// Takes the lock of `file`, and makes the file if `isMade`. Takes none where the file is not there. A file that
    /// this account or the disk cannot write is held all the same, from any other game, while it is set aside for a
    /// copy that can be, but is not `IsHeld` for writing. The lock of each file taken before is kept as long as this
    /// one, so that no game slips in while a file comes to stand in its place. Throws `StartupError` when another
    /// game holds it. Returns false where the file is not there.
    bool Take(const std::filesystem::path& file, bool isMade = false);
    /// Whether the file last taken may be written by this game alone.
    bool IsHeld() const { return !m_Descriptors.empty() && m_IsWritable; }

private:
    std::vector<int> m_Descriptors;
    bool m_IsWritable = false;
};

}  // namespace brindlemar
