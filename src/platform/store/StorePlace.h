#pragma once

#include <filesystem>
#include <string_view>

namespace brindlemar {

/// Where the preference store keeps its files, decided once as the game starts and the same from then on, whatever
/// becomes of the links on the way: SQLite follows them as it opens the save, and the game's own names must lead
/// where its do.
struct StorePlace {
    /// The suffixes of the store's own files beside the save, which SQLite opens too.
    static constexpr std::string_view kGoodCopy = ".good";
    static constexpr std::string_view kGoodCopyDraft = ".good.new";
    static constexpr std::string_view kReplacementDraft = ".restoring";

    /// The data folder, its links resolved.
    std::filesystem::path folder;
    /// The save: the data folder's prefs.db, or the file it is a link to.
    std::filesystem::path file;

    /// Makes the folder if need be. Throws `StartupError` over a folder or a linked save that cannot be reached, a
    /// save with more than one name, or a folder so deep that SQLite could not open the store's files there.
    static StorePlace Find(const std::filesystem::path& folder);
};

}  // namespace brindlemar
