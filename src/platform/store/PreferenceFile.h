#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/Database.h"
#include "platform/store/FolderLock.h"
#include "platform/store/Preferences.h"
#include "platform/store/SaveLock.h"
#include "platform/store/StorePlace.h"

namespace brindlemar {

/// The preferences on disk: prefs.db, and a copy of its last good state that stands in should it ever be damaged.
class PreferenceFile {
public:
    explicit PreferenceFile(const std::filesystem::path& folder);
    ~PreferenceFile();

    /// Throws `StartupError` over a file that is there but out of reach: playing on would overwrite its progress.
    /// After a recovery, what it found is among the values, under `Preferences::kRecoveryKey`.
    Preferences::Values Load();
    /// Writes the given keys, deleting those that have no value: all of them, or none and a `DatabaseError`.
    void Save(const Preferences::Values& values, const Preferences::Keys& keys);
    /// Why the last good copy could not be brought up to date, until it is: it is tried again at the next start or
    /// exit.
    const std::optional<std::string>& GoodCopyFault() const { return m_GoodCopyFault; }
    /// Whether anything written may reach the save before the game starts again.
    bool CanSave() const { return m_SaveLock.IsHeld() && !m_StrayJournal && m_Standing != Standing::Unrestored; }

private:
    explicit PreferenceFile(const StorePlace& place);

    /// What this process may do with prefs.db.
    enum class Standing {
        /// Make it: there is no progress that it could be mistaken for.
        New,
        /// Open it, as it was loaded.
        Existing,
        /// Leave it alone: it is damaged, and the good copy could not take its place.
        Unrestored,
    };

    /// Nothing, for a file that holds nothing.
    std::optional<Preferences::Values> ReadFile() const;
    /// Whether the folder holds what a recovery leaves, and so is no new player's.
    bool IsRecoveryUnderWay() const;
    /// Takes in the whole replacement that a recovery cut short left, if there is one, and returns what it holds;
    /// `isLosslessOnly` only one that copies a save as it stood.
    std::optional<Preferences::Values> FinishRecovery(bool isLosslessOnly);
    Preferences::Values Recover(const DatabaseError& damage);
    /// Sets the save aside, with `unwritable` among its files, and puts in its place a whole copy of `values` that
    /// this account can write. Throws `StartupError` where it cannot.
    void TakeOver(const Preferences::Values& values, const std::filesystem::path& unwritable);
    /// Sets `aside` to where the damaged file went, as soon as it has gone.
    void Replace(const Preferences::Values& values, std::optional<std::filesystem::path>& aside);
    Database& Writable();
    void KeepGoodCopy();
    void KeepMissingGoodCopy();
    /// Moves the good copy of a linked save from beside the link, where games kept it once, to beside the save.
    void AdoptGoodCopyBesideLink();
    /// Throws `StartupError` where it can be neither moved nor passed over.
    void SetAsideStrayJournal(const std::filesystem::path& journal);

    /// Held only once the save can be written; taken again for each file that comes to stand in its place. Returns
    /// false where the file is not there to take.
    bool LockSave(const std::filesystem::path& file, bool isMade = false);

    FolderLock m_Lock;
    SaveLock m_SaveLock;
    std::filesystem::path m_Folder;
    std::filesystem::path m_File;
    std::filesystem::path m_GoodCopy;
    std::optional<Database> m_Database;
    Standing m_Standing = Standing::Existing;
    std::optional<std::string> m_GoodCopyFault;
    /// A rollback journal that stands beside the save and could not be moved aside, which writing would play in.
    std::optional<std::filesystem::path> m_StrayJournal;
    /// How often the start has looked at the save again, having found it gone under another game's hands.
    int m_Looks = 0;
};

}  // namespace brindlemar
