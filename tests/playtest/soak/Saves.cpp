/*
 * Builds the settings for playtests from a combination of switches and a seed, and reads back what
 * a game saved. An advanced game is a fresh one without the tutorial, plus a step that writes
 * progress and money into the preferences. EarningsIn boils such values down to a row of integers
 * in the order of kEarnings.
 */
#include "playtest/soak/Saves.h"

#include "foundation/wallet/CurrencyManager.h"
#include "platform/store/Database.h"
#include "playtest/soak/Dice.h"
#include "playtest/soak/Process.h"
#include "playtest/soak/Switches.h"

namespace brindlemar {
namespace {

constexpr glm::ivec2 kQuicklyDrawnWindow{108, 192};
constexpr int kLevelsInAWorld = 15;

void Advance(Preferences& save, Dice dice) {
    const nlohmann::json& worldCounts = DefaultConfig()["TimelineBalancing"]["worldCounts"];
    const int timeline = dice.Below(worldCounts.size());
    const int worldCount = worldCounts[timeline];
    const int world = dice.Below(worldCount);
    save.SetInt("TutoTrigger", 1);
    save.SetInt("Timeline", timeline);
    save.SetInt("World", world);
    // Past the first timeline the furthest world is at least the last but one: of 6 worlds,
    // standing in world 1 gives 4 and standing in world 5 gives 5.
    save.SetInt("MaxWorldReached", timeline == 0 ? world : std::max(world, worldCount - 2));
    save.SetInt("Level", dice.Below(kLevelsInAWorld));

    using enum GameCurrencyType;
    constexpr int kFortunes[] = {30, 1000, 20'000, 1'000'000};
    for (const GameCurrencyType type : {Soft, Hard, HeroToken, HeroUnlockCard, CardChoiceToken, EvolveToken}) {
        // Two draws: a ceiling, then an amount below it, so that ceiling 30 gives 0 to 29. One
        // draw below a million would hardly ever leave a player poor.
        save.SetInt(CurrencyManager::GetSaveKey(type), dice.Below(dice.OneOf(kFortunes)));
    }
}

}  // namespace

Playtest::Settings FreshGame(int combination, std::uint64_t seed) {
    return {.remoteConfig = SwitchCombination(combination).dump(),
            .seed = seed,
            .machine = {.windowPixels = kQuicklyDrawnWindow},
            .playsTutorial = true,
            .playFrame = PlayWatchedFrame};
}

Playtest::Settings AdvancedGame(int combination, std::uint64_t seed) {
    Playtest::Settings settings = FreshGame(combination, seed);
    settings.playsTutorial = false;
    settings.prepare = [seed](Preferences& save) { Advance(save, Dice(seed)); };
    return settings;
}

// A missing key counts as 0, but a value of another type makes std::get throw.
std::int64_t IntegerIn(const Preferences::Values& save, const char* key) {
    return save.contains(key) ? std::get<std::int64_t>(save.at(key)) : 0;
}

Earnings EarningsIn(const Preferences::Values& save) {
    Earnings earnings{};
    std::ranges::transform(kEarnings, earnings.begin(), [&](const char* key) { return IntegerIn(save, key); });
    return earnings;
}

Preferences::Values ReadSave(const std::filesystem::path& folder) {
    // Opening a database tidies it up, which must be left to the game.
    const TemporaryFolder copy;
    std::filesystem::copy(folder, copy.Path());
    Database database(copy.Path() / "prefs.db", Database::Access::ReadWrite);
    // A file without the table then reads as an empty save instead of failing the SELECT.
    database.Run("CREATE TABLE IF NOT EXISTS prefs(key, value)");
    Preferences::Values values;
    database.Run("SELECT key, value FROM prefs", {},
                 [&](Database::Row row) { values.emplace(std::get<std::string>(row[0].value()), row[1].value()); });
    return values;
}

}  // namespace brindlemar
