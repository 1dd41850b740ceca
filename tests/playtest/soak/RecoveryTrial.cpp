#include <array>
#include <chrono>
#include <csignal>
#include <fstream>

#include "platform/store/StoreDisk.h"
#include "playtest/soak/Assassin.h"
#include "playtest/soak/Dice.h"
#include "playtest/soak/Process.h"
#include "playtest/soak/Saves.h"
#include "playtest/soak/Trials.h"
#include "support/JournalBytes.h"
#include "support/SavedValues.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLaunchMicroseconds = 60'000;
constexpr int kLongLetterBytes = 10'000;
constexpr int kLongLetters = 3'000;

/// How far a launch got on the damaged save, as its store's steps on the disk tell.
enum Stage { kBooting, kRecovering, kRecovered, kStages };

std::string Contents(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

/// A played-in save with its good copy. Some players' are large: here, by letters to themselves.
void PlayIn(const fs::path& folder, int number) {
    Playtest::Settings settings = AdvancedGame(number / 2, number);
    settings.options.dataFolder = folder;
    { const Playtest game(settings); }
    if (number % 2 == 0) return;
    Preferences store(folder);
    for (int letter = 0; letter < kLongLetters; ++letter) {
        store.SetString(fmt::format("Letter{}", letter),
                        std::string(kLongLetterBytes, static_cast<char>('a' + letter % 26)));
    }
}

/// A damage that a launch is to recover from, and what it leaves, which must be kept.
struct Damage {
    const char* what;
    fs::path file;
    /// What SQLite reads of the save beside the damage, if it is newer than the good copy, and so is to be kept too.
    std::optional<Preferences::Values> newest = std::nullopt;
};

Damage TruncateTheSave(const fs::path& folder, Dice& dice) {
    const fs::path file = folder / "prefs.db";
    fs::resize_file(file, fs::file_size(file) * (1 + dice.Below(9)) / 10);
    return {"a truncated save", file};
}

/// Leaves the saves of a game killed in play in the journal.
fs::path KillInPlay(const fs::path& folder, Dice& dice) {
    const int saves = 2 + dice.Below(5);
    Demand(RunApart([&] {
               Preferences store(folder);
               for (int save = 0; save < saves; ++save) {
                   store.SetString(fmt::format("LateLetter{}", save), std::string(kLongLetterBytes, 'z'));
                   store.Flush();
               }
               raise(SIGKILL);
           }) == Fate::Killed,
           "the game in play was not killed");
    return folder / "prefs.db-wal";
}

/// The journal's frames: how long each is, how many there are, and which of them commit their saves.
struct Frames {
    std::size_t bytes;
    std::size_t count;
    std::vector<std::size_t> commits;

    std::size_t At(std::size_t frame) const { return JournalBytes::kHeaderBytes + frame * bytes; }
};

Frames FramesOf(const std::string& journal) {
    Frames frames{JournalBytes::kFrameHeaderBytes + JournalBytes::BigEndianAt(journal, 8), 0, {}};
    frames.count = (journal.size() - JournalBytes::kHeaderBytes) / frames.bytes;
    for (std::size_t frame = 0; frame < frames.count; ++frame) {
        if (JournalBytes::BigEndianAt(journal, frames.At(frame) + 4) != 0) frames.commits.push_back(frame);
    }
    return frames;
}

/// Damages a byte of the journal's saves, anywhere: even in the last frame, where the index beside the journal tells it
/// from a write that was never finished.
Damage DamageTheJournal(const fs::path& folder, Dice& dice) {
    const fs::path file = KillInPlay(folder, dice);
    std::string journal = Contents(file);
    const Frames frames = FramesOf(journal);
    Demand(frames.count >= 2, "the game in play left too short a journal");
    const auto at = static_cast<std::size_t>(dice.Below(frames.At(frames.count)));
    journal[at] = static_cast<char>(journal[at] ^ (1 + dice.Below(255)));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << journal;
    return {"a damaged journal", file};
}

/// Zeroes half of one of the disk's pages among the journal's last saves, as a write-back lost after a loss of power
/// leaves them: SQLite reads the saves before it, which are to be kept, and drops those after it without a word.
Damage HoleTheJournal(const fs::path& folder, Dice& dice) {
    const fs::path file = KillInPlay(folder, dice);
    std::string journal = Contents(file);
    const Frames frames = FramesOf(journal);
    Demand(frames.commits.size() >= 2, "the game in play left too few saves");
    // Before the last save, of which a frame that runs on still commits after the hole.
    constexpr std::size_t kHole = 2048;
    const std::size_t end = frames.At(frames.commits[frames.commits.size() - 2] + 1);
    const std::size_t start = end > 8 * frames.bytes ? end - 8 * frames.bytes : 0;
    std::size_t at = 0;
    // Where it zeroes something: a page's free space may be zeros already.
    do {
        at = (start + static_cast<std::size_t>(dice.Below(end - kHole - start + 1))) / kHole * kHole;
    } while (journal.find_first_not_of('\0', at) >= at + kHole);
    journal.replace(at, kHole, kHole, '\0');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << journal;
    return {"a hole in the journal", file, ReadSave(folder)};
}

/// Has the journal's last save claim a size that the files could never hold, with the size in the file's own header
/// out of date, as SQLite would take the claim: the file alone is to take its place.
Damage ClaimASize(const fs::path& folder, Dice& dice) {
    const fs::path file = KillInPlay(folder, dice);
    constexpr std::array kClaims = {3'000'000'000U, 250'000U, 100'000'000U};
    const std::string journal = JournalBytes::Claiming(Contents(file), dice.OneOf(kClaims), true);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << journal;
    return {"a size claimed in the journal", file};
}

/// Empties the save beside a journal of saves, which SQLite would read by dropping the journal: it is to be kept as it
/// was.
Damage EmptyTheSaveBesideItsJournal(const fs::path& folder, Dice& dice) {
    const fs::path journal = KillInPlay(folder, dice);
    fs::resize_file(folder / "prefs.db", 0);
    return {"a save emptied beside its journal", journal};
}

/// What a launch's store shares with the trial: how far it got on the damaged save, and when, in microseconds.
struct Progress {
    SharedNumber stage = ShareNumber(kBooting);
    SharedNumber began = ShareNumber(0);
    SharedNumber ended = ShareNumber(0);
};

/// Has the store of this process tell `progress` of each of its steps on the disk.
void Follow(const Progress& progress) {
    const Clock::time_point start = Clock::now();
    StoreDisk::Watch([&progress, start](StoreDisk::Step step, const fs::path&, const fs::path& source) {
        const auto now = [&] {
            return static_cast<int>(
                std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
        };
        if (*progress.stage == kBooting) {
            *progress.stage = kRecovering;
            *progress.began = now();
        }
        if (step != StoreDisk::Step::Rename || source.extension() != ".restoring") return;
        *progress.stage = kRecovered;
        *progress.ended = now();
    });
}

}  // namespace

void Trials::Recoveries(int number, int kills) {
    const TemporaryFolder pristine;
    PlayIn(pristine.Path(), number);
    ShowSignOfLife();
    const Preferences::Values good = SavedValues(pristine.Path() / "prefs.db.good");
    Dice dice(number);
    constexpr std::array kDamages = {TruncateTheSave, DamageTheJournal, HoleTheJournal, ClaimASize,
                                     EmptyTheSaveBesideItsJournal};
    const Damage damaged = dice.OneOf(kDamages)(pristine.Path(), dice);
    const std::string damage = Contents(damaged.file);

    Playtest::Settings settings = FreshGame(number / 2, number);
    const TemporaryFolder folder;
    settings.options.dataFolder = folder.Path();
    // Half the saves, of either size, are kept elsewhere, as in a synced folder, and the data folder's prefs.db links
    // to them.
    const TemporaryFolder elsewhere;
    const bool isLinked = number % 4 >= 2;
    const fs::path saveFolder = isLinked ? elsewhere.Path() : folder.Path();
    const Progress progress;
    const auto launch = [&](std::optional<int> killAfter) {
        for (const fs::path& emptied : {folder.Path(), elsewhere.Path()}) {
            for (const fs::directory_entry& entry : fs::directory_iterator(emptied)) fs::remove_all(entry);
        }
        fs::copy(pristine.Path(), saveFolder);
        if (isLinked) fs::create_symlink(saveFolder / "prefs.db", folder.Path() / "prefs.db");
        *progress.stage = kBooting;
        return RunApart([&] {
            Follow(progress);
            if (killAfter) KillAfter(*killAfter);
            Playtest game(settings);
            while (killAfter) game.Step();
        });
    };

    // Unkilled, the launch tells when the recovery goes on with this save on this machine, so that kills can aim at it.
    Demand(launch(std::nullopt) == Fate::Finished && *progress.stage == kRecovered,
           "a launch on a damaged save did not restore it");
    const int began = *progress.began;
    const int ended = *progress.ended;
    const int aim = ended - began + (ended - began) / 2;

    std::array<int, kStages> killedAt{};
    for (int kill = 0; kill < kills; ++kill) {
        // Any time early in the launch, or about the time of the recovery.
        const int fuse = dice.OneIn(2) ? dice.Below(kLaunchMicroseconds) : began - aim / 4 + dice.Below(1 + aim);
        Demand(launch(std::max(fuse, 0)) == Fate::Killed, "the launch was not killed");
        ++killedAt[*progress.stage];

        {
            const Preferences next(folder.Path());
            Demand(next.GetRecovery() != Preferences::Recovery::Lost, "the next start lost the progress");
        }
        const Preferences::Values held = ReadSave(saveFolder);
        for (const auto& entry : good) {
            Demand(held.contains(entry.first),
                   fmt::format("after a kill, the next start no longer holds '{}'", entry.first));
        }
        Demand(EarningsIn(held) == EarningsIn(good), "after a kill, the next start holds other earnings");
        for (const auto& [key, value] : damaged.newest.value_or(Preferences::Values{})) {
            const auto found = held.find(key);
            Demand(key == Preferences::kRecoveryKey || (found != held.end() && found->second == value),
                   fmt::format("after a kill, the next start no longer holds '{}' as it was before the damage", key));
        }
        bool isKept = false;
        for (const fs::directory_entry& entry : fs::directory_iterator(saveFolder)) {
            isKept = isKept || (entry.path().filename().string().starts_with("prefs.db.damaged") &&
                                Contents(entry.path()) == damage);
        }
        Demand(isKept, "the damaged save was not kept");
        // Reading a large save through twice takes a while under the sanitizers.
        ShowSignOfLife();
    }
    fmt::print(
        "recoveries {}: {}{} and a good copy of {} kB, restored from {} to {} µs into a launch; killed {} times "
        "before, {} during and {} after\n",
        number, damaged.what, isLinked ? " kept elsewhere" : "",
        fs::file_size(pristine.Path() / "prefs.db.good") / 1000, began, ended, killedAt[kBooting],
        killedAt[kRecovering], killedAt[kRecovered]);
}

}  // namespace brindlemar
