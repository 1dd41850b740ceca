/*
 * Kills campaigns at chosen moments and checks that the save left on the disk is whole. One folder
 * goes through a chain of lives; each Life first copies it, plays in it until killed, then replays
 * the copy from the same seed and compares the saves frame by frame. LiveAndDie therefore has to
 * come before CheckRemains, and the number of finished frames passes between the processes as a
 * shared number, which outlasts the kill.
 */
#include "engine/Device.h"
#include "playtest/bot/CampaignPlayer.h"
#include "playtest/bot/Monkey.h"
#include "playtest/bot/Progress.h"
#include "playtest/soak/Assassin.h"
#include "playtest/soak/Dice.h"
#include "playtest/soak/Process.h"
#include "playtest/soak/Saves.h"
#include "playtest/soak/Trials.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;

constexpr float kFrameSeconds = 1.f / 20;
// Counted in frames of 1/20 s: arming comes at most 30 s in, and the kill of last resort 200 s
// after it.
constexpr int kLatestArmingFrame = 600;
constexpr int kMostFramesArmed = 4000;
constexpr int kLongestFuseMicroseconds = 3000;
constexpr int kLaunchMicroseconds = 60'000;
constexpr int kMostWrites = 16;
constexpr float kFiddlingSeconds = 20;
constexpr double kSecondsBetweenLives = 3 * 3600;
// Kept outside Life because KillAfterWrites takes a plain function pointer, and a lambda that
// captures cannot become one.
Earnings earningsAtLastFrame;

Earnings EarningsInPlay() {
    Earnings earnings{};
    std::ranges::transform(kEarnings, earnings.begin(), [](const char* key) { return Device::Store().GetInt(key); });
    return earnings;
}

std::string KeysThatDiffer(const Preferences::Values& one, const Preferences::Values& other) {
    Preferences::Values odd;
    std::ranges::set_symmetric_difference(one, other, std::inserter(odd, odd.end()));
    std::string keys;
    for (const auto& entry : odd) keys += fmt::format(" '{}'", entry.first);
    return keys;
}

/// One launch of a campaign, which ends by being killed. Played again from a copy of its folder it does exactly the
/// same, which tells what the disk should hold.
class Life {
public:
    Life(Playtest::Settings settings, const fs::path& folder) : m_Settings(std::move(settings)), m_Folder(folder) {
        m_Settings.frameSeconds = kFrameSeconds;
        fs::copy(folder, m_TwinFolder.Path());
    }

    void LiveAndDie() const {
        Dice dice(m_Settings.seed);
        // In the first few frames for a life in three: the menu is where the spending is done.
        const int armingFrame = 1 + dice.Below(dice.OneIn(3) ? kLatestArmingFrame / 20 : kLatestArmingFrame);
        const auto armOnTime = [&](int frame) {
            *m_FramesDone = frame;
            // Taken after each frame, so while the next one runs, the earnings differ from it only
            // once something was paid or bought.
            earningsAtLastFrame = EarningsInPlay();
            if (frame == armingFrame) Arm(dice);
            // A player who loses every first wave is never paid.
            if (frame == armingFrame + kMostFramesArmed) KillAfter(0);
        };
        const Fate fate = RunApart([&] {
            // Set before the game exists, so that some kills can land in the launch itself.
            if (dice.OneIn(10)) KillAfter(dice.Below(kLaunchMicroseconds));
            Play(m_Folder, armOnTime);
        });
        Demand(fate == Fate::Killed, "the campaign broke before it was killed");
    }

    /// The disk must hold all of the last frame that was finished, and all or nothing of the next.
    void CheckRemains() const {
        const Preferences::Values remains = ReadSave(m_Folder);
        Preferences::Values before = ReadSave(m_TwinFolder.Path());
        // Frames count from 1, so a kill that came before anything was written has no frame to
        // match and is settled here.
        if (*m_FramesDone == 0 && remains == before) return;

        const auto compare = [&](int frame) {
            // If 7 frames were finished, the save must equal the twin's after frame 7 or after
            // frame 8: a mismatch at 7 is let pass, one at 8 fails.
            if (frame < *m_FramesDone) return;
            const Preferences::Values whole = ReadSave(m_TwinFolder.Path());
            Demand(EarningsIn(whole) == EarningsInPlay(), "a frame ended with earnings that are not on the disk");
            const bool isPaid = CurrentPhase() == GamePhase::SUCCESS || CurrentPhase() == GamePhase::FAILURE;
            Demand(!isPaid || IntegerIn(whole, "Resume") == 0, "a run that has been paid can be resumed");
            // Play never returns by itself, so this exit is what makes the twin count as finished.
            if (remains == whole) std::_Exit(EXIT_SUCCESS);
            Demand(frame == *m_FramesDone,
                   fmt::format("the kill left half a frame: with{} but without{}", KeysThatDiffer(before, remains),
                               KeysThatDiffer(remains, whole)));
            before = whole;
        };
        Demand(RunApart([&] { Play(m_TwinFolder.Path(), compare); }) == Fate::Finished,
               "the save is not as it should be");
    }

private:
    // About a third of the kills come by timer, a third at the 1st to 16th write, and a third at
    // the 1st to 9th write made while the earnings differ from those of the last frame.
    void Arm(Dice& dice) const {
        if (dice.OneIn(3)) return KillAfter(dice.Below(kLongestFuseMicroseconds));
        const int writes = 1 + dice.Below(kMostWrites);
        if (dice.OneIn(2)) return KillAfterWrites(m_Folder, writes, [] { return true; });
        // Or at the moments that matter most: while something is being paid or bought.
        KillAfterWrites(m_Folder, 1 + writes / 2, [] { return EarningsInPlay() != earningsAtLastFrame; });
    }

    void Play(const fs::path& folder, const std::function<void(int)>& afterFrame) const {
        setenv("TMPDIR", m_Litter.Path().c_str(), true);
        // Read before the game starts, since the launch may itself write to the save.
        const Earnings saved = EarningsIn(ReadSave(folder));
        int frame = 0;
        Playtest::Settings settings = m_Settings;
        settings.options.dataFolder = folder;
        settings.playFrame = [&](Engine& engine, float seconds) {
            PlayWatchedFrame(engine, seconds);
            afterFrame(++frame);
        };
        Playtest game(settings);
        Demand(EarningsInPlay() == saved, "the launch paid something, or took something away");
        // Decided by the seed and not by the dice of LiveAndDie, so that the twin fiddles as well.
        if (settings.seed % 4 == 0) Demand(PlayLikeAMonkey(game, kFiddlingSeconds), "the game is stuck");
        while (true) {
            DemandNoErrors(game);
            Demand(PlayCampaign(game, 1).back().outcome != Outcome::Stuck, "the game is stuck");
        }
    }

    Playtest::Settings m_Settings;
    fs::path m_Folder;
    TemporaryFolder m_TwinFolder;
    /// For the scratch folders of games that never get to tidy up.
    TemporaryFolder m_Litter;
    SharedNumber m_FramesDone = ShareNumber(0);
};

}  // namespace

void Trials::Kills(int number, int kills) {
    const TemporaryFolder folder;
    // Numbers 6 and 7 both pass on 3 as their half, but 7 starts from the save of an advanced game
    // and 6 from an empty folder.
    if (number % 2 == 1) {
        Playtest::Settings start = AdvancedGame(number / 2, number);
        start.options.dataFolder = folder.Path();
        const Playtest game(start);
    }
    Dice dice(number);
    Playtest::Settings settings = FreshGame(number / 2, number);
    for (int kill = 0; kill < kills; ++kill) {
        settings.seed = dice.Below(1 << 30);
        settings.machine.now = settings.machine.now.PlusSeconds(kSecondsBetweenLives);
        const Life life(settings, folder.Path());
        life.LiveAndDie();
        life.CheckRemains();
    }
    settings.options.dataFolder = folder.Path();
    // Each life opens what the kill before it left; after the last kill there is no next life, so
    // this launch does it.
    Playtest survivor(settings);
    DemandNoErrors(survivor);
}

}  // namespace brindlemar
