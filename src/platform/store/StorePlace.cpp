#include "platform/store/StorePlace.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include <fmt/core.h>
#include <sys/stat.h>

#include "platform/Paths.h"
#include "platform/Presence.h"
#include "platform/StartupError.h"
#include "platform/store/Database.h"
#include "platform/store/StoreFiles.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;

/// Why the link at `way`, which leads nowhere, does so.
std::string Nowhere(const fs::path& way, const Presence& there) {
    if (there.end == Presence::Kind::Loop) return fmt::format("the links from {} lead round in a loop", way.string());
    if (there.end == Presence::Kind::Nothing)
        return fmt::format("{} leads to {}, which is not there", way.string(), there.target.string());
    return fmt::format("{} leads to {}, which cannot be reached: {}", way.string(), there.target.string(),
                       std::strerror(there.reason));
}

/// Why the first link on the way to `folder` that leads nowhere, such as to a drive that is not plugged in, does so.
std::optional<std::string> LinkToNowhere(const fs::path& folder) {
    fs::path way;
    for (const fs::path& part : folder) {
        way /= part;
        const Presence there = Presence::Of(way);
        if (there.IsLinkToNowhere()) return Nowhere(way, there);
    }
    return std::nullopt;
}

/// A save kept elsewhere, such as in a folder that is synced, is the file that `file` links to: SQLite keeps its
/// journal beside that file, and so does the game everything else. So it is too while a recovery there, cut short,
/// has the file set aside. A link to nothing else, such as to a drive that is not plugged in, stops the start: a fresh
/// save in its place would stand over the progress the moment the drive came back. A link round in a loop, or to what
/// is no file, is left for the store to set aside, and one out of reach for it to refuse.
std::optional<fs::path> LinkedSave(const fs::path& file) {
    const Presence there = Presence::Of(file);
    if (there.kind != Presence::Kind::Link) return std::nullopt;
    if (there.end == Presence::Kind::File) {
        std::error_code unfollowed;
        fs::path named = fs::canonical(file, unfollowed);
        return unfollowed ? std::nullopt : std::optional(named);
    }
    if (there.end == Presence::Kind::Nothing) {
        const fs::path named = Paths::Resolved(file.parent_path() / there.target);
        const auto isBeside = [&](std::string_view suffix) {
            return StoreFiles::IsThere(StoreFiles::WithSuffix(named, suffix));
        };
        if (isBeside(StorePlace::kGoodCopy) || isBeside(StorePlace::kReplacementDraft) || isBeside(".damaged"))
            return named;
    }
    if (there.end == Presence::Kind::Nothing) {
        throw StartupError(
            fmt::format("the saved progress cannot be reached: {}; bring it back, or remove the link "
                        "to start afresh",
                        Nowhere(file, there)));
    }
    return std::nullopt;
}

/// A save that is also named in another folder would have a journal under each name, as SQLite names it after the
/// name it opens, and each game would read the other's saves without theirs.
void RequireOneName(const fs::path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink <= 1) return;
    throw StartupError(
        fmt::format("the save {} has {} names on the disk (hard links), and each would keep its latest "
                    "saves apart; keep one, and make the others links to it (ln -s)",
                    file.string(), status.st_nlink));
}

}  // namespace

StorePlace StorePlace::Find(const fs::path& folder) {
    StorePlace place{.folder = Paths::Resolved(folder), .file = Paths::Resolved(folder) / "prefs.db"};
    if (const std::optional<fs::path> named = LinkedSave(place.file)) place.file = *named;
    RequireOneName(place.file);
    // The longest name among the files that SQLite opens; a folder it cannot open them in is refused before it is
    // made.
    const std::size_t longest =
        place.file.native().size() +
        std::ranges::max(std::array{kGoodCopy.size(), kGoodCopyDraft.size(), kReplacementDraft.size()});
    if (longest > Database::LongestName()) {
        const bool isElsewhere = place.file.parent_path() != place.folder;
        throw StartupError(
            fmt::format("{} lies too deep: the save's files there would have names longer than the {} "
                        "characters that the game can open; {} with a shorter path",
                        isElsewhere ? "the save " + place.file.string() : "the data folder " + place.folder.string(),
                        Database::LongestName(), isElsewhere ? "keep it somewhere" : "name a folder"));
    }

    // A folder that cannot be made is no reason to stop: the first write reports it.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // A new game there would take the save's place the moment the drive came back.
    if (const std::optional<std::string> reason = LinkToNowhere(folder)) {
        throw StartupError(fmt::format("the data folder {} cannot be reached: {}", folder.string(), *reason));
    }
    return place;
}

}  // namespace brindlemar
