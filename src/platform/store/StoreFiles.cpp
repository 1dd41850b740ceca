#include "platform/store/StoreFiles.h"

#include <algorithm>
#include <array>

#include "platform/Log.h"
#include "platform/Presence.h"
#include "platform/store/Database.h"
#include "platform/store/StoreDisk.h"

namespace brindlemar::StoreFiles {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kWithJournal = {"", "-wal", "-shm"};
constexpr std::array<const char*, 2> kJournal = {"-wal", "-shm"};

}  // namespace

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

bool IsThere(const fs::path& file) {
    return Presence::Of(file).IsThere();
}

namespace {

bool IsTaken(const fs::path& name) {
    return std::ranges::any_of(kWithJournal, [&](const char* part) { return IsThere(WithSuffix(name, part)); });
}

/// The name that the next setting aside takes, and the one before it, if any.
std::pair<fs::path, std::optional<fs::path>> NamesAside(const fs::path& file) {
    fs::path aside = WithSuffix(file, ".damaged");
    std::optional<fs::path> last;
    for (int number = 2; IsTaken(aside); ++number) {
        last = aside;
        aside = WithSuffix(file, fmt::format(".damaged-{}", number));
    }
    return {aside, last};
}

}  // namespace

std::optional<fs::path> LastSetAside(const fs::path& file) {
    return NamesAside(file).second;
}

std::optional<fs::path> SetAside(const fs::path& file) {
    auto [aside, last] = NamesAside(file);
    // The file first: a journal left behind with no file is set aside by the next try, whereas a file left without
    // its journal would read as an older state. That next try sends it after its file.
    const bool isThere = IsThere(file);
    const auto isLeftBehindBy = [&](const fs::path& taken) {
        const auto isAt = [](const fs::path& name, const char* part) { return IsThere(WithSuffix(name, part)); };
        return IsThere(taken) && std::ranges::any_of(kJournal, [&](const char* part) { return isAt(file, part); }) &&
               std::ranges::none_of(kJournal, [&](const char* part) { return isAt(file, part) && isAt(taken, part); });
    };
    const bool isLeftBehind = !isThere && last && isLeftBehindBy(*last);
    if (isLeftBehind) aside = *last;
    for (const char* part : kWithJournal) {
        if (IsThere(WithSuffix(file, part))) StoreDisk::Rename(WithSuffix(file, part), WithSuffix(aside, part));
    }
    if (isThere || isLeftBehind) return aside;
    return std::nullopt;
}

void ClearWay(const fs::path& file) {
    if (Presence::Of(file).kind != Presence::Kind::Folder) return;
    // None, where another game that started at the same moment has just set it aside.
    if (const std::optional<fs::path> aside = SetAside(file)) {
        Log::Error("{} is a folder, where the game keeps a file of its own. It is kept as {}.", file.string(),
                   aside->string());
    }
}

void ClearJournalName(const fs::path& file) {
    const fs::path journal = WithSuffix(file, "-journal");
    const Presence::Kind kind = Presence::Of(journal).kind;
    if (kind == Presence::Kind::Nothing || kind == Presence::Kind::File) return;
    // None, where another game that started at the same moment has just set it aside.
    if (const std::optional<fs::path> aside = SetAside(journal)) {
        Log::Error("{} is not a file, where SQLite keeps a journal of the file beside it. It is kept as {}.",
                   journal.string(), aside->string());
    }
}

void WriteWhole(Database& database, const fs::path& file, const fs::path& draft, const std::function<void()>& makeWay) {
    ClearWay(draft);
    StoreDisk::Remove(draft);
    // What SQLite left as it wrote an earlier draft, cut short, journals nothing once that draft is gone.
    ClearJournalName(draft);
    StoreDisk::Remove(WithSuffix(draft, "-journal"));
    StoreDisk::VacuumInto(database, draft);
    StoreDisk::Sync(draft);
    PutInPlace(draft, file, makeWay);
}

void MoveWhole(const fs::path& from, const fs::path& to, const fs::path& draft) {
    {
        Database source(from, Database::Access::Frozen);
        WriteWhole(source, to, draft, [] {});
    }
    StoreDisk::Remove(from);
}

void PutInPlace(const fs::path& draft, const fs::path& file, const std::function<void()>& makeWay) {
    makeWay();
    ClearWay(file);
    StoreDisk::SyncFolder(file.parent_path());
    StoreDisk::Rename(draft, file);
    StoreDisk::SyncFolder(file.parent_path());
}

}  // namespace brindlemar::StoreFiles
