/*
 * Lets the bot play and checks what it achieves: whole runs from a fresh save, the search for a
 * better board layout, the errands between runs, and the way it reports a game that it cannot
 * continue. Most run tests build their own Playtest and judge it by the outcome that PlayRun or a
 * command returns, together with the errors the game collected. The errand tests boot a game from
 * a chosen save instead and look at what was spent or stored. The layout and option tests need no
 * game at all.
 */
#include <set>

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

#include "battle/hero/CombatUnit_Character.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/Time.h"
#include "foundation/data/heroes/CharacterData.h"
#include "meta/heroes/CharacterManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "playtest/Command.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Buttons.h"
#include "playtest/bot/CampaignPlayer.h"
#include "playtest/bot/LayoutSearch.h"
#include "playtest/bot/Monkey.h"
#include "playtest/bot/Progress.h"
#include "playtest/commands/BotSkill.h"
#include "run/GameManager.h"
#include "run/board/GridManager.h"
#include "run/pieces/GridGPObject.h"
#include "run/tutorial/TutoManager.h"
#include "support/GameTest.h"

namespace brindlemar {
namespace {

using testing::IsEmpty;

/// Under the board's old rules and under the new ones.
class BothRulesTest : public testing::TestWithParam<bool> {
protected:
    // GetParam has a value only while a parameterised test runs, so this may be called only from
    // the body of a TEST_P.
    static std::string Rules() { return Json{{"NewGridSystem", {{"enableSystem", GetParam()}}}}.dump(); }
};

INSTANTIATE_TEST_SUITE_P(Rules, BothRulesTest, testing::Bool(), [](auto test) { return test.param ? "New" : "Old"; });

TEST_P(BothRulesTest, ATidyPlayerWinsTheFirstLevelFromAFreshSave) {
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Playtest game({.remoteConfig = Rules(), .seed = seed, .playsTutorial = true});
        wins += PlayRun(game).outcome == Outcome::Won;
        EXPECT_EQ(CurrentPhase(), GamePhase::PREPARATION) << seed;
        EXPECT_TRUE(TutoManager::IsTutoDone()) << seed;
        EXPECT_THAT(game.TakeErrors(), IsEmpty()) << seed;
    }
    // One loss in ten seeds is tolerated, whereas the phase, the tutorial and the absence of
    // errors must hold for each seed.
    EXPECT_GE(wins, 9);
}

TEST_P(BothRulesTest, AMonkeyBreaksNothing) {
    Playtest game({.remoteConfig = Rules(), .playsTutorial = true});
    EXPECT_TRUE(PlayLikeAMonkey(game, 300));
    // Losing is allowed here. What counts is that the monkey leaves the game in a state from which
    // the bot can still finish a run.
    EXPECT_NE(PlayRun(game).outcome, Outcome::Stuck);
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

TEST(BotTest, ItTakesAChainApartToShareATallPieceBetweenTwoWeapons) {
    // Two rows of three cells, with a weapon at the start of each.
    constexpr Cells kTop = 1;
    // A cell is one bit and a row takes eight of them, so a shift by 1 moves one cell to the right
    // and a shift by 8 moves one row down.
    constexpr Cells kBottom = 1 << 8;
    constexpr Cells kColumn = kTop | kBottom;
    const std::vector<Cells> anyCell{kTop, kTop << 1, kTop << 2, kBottom, kBottom << 1, kBottom << 2};
    const BoardModel board{.weapons = {{kTop, 1}, {kBottom, 3}},
                           .pieces = {{.places = anyCell, .bullets = 4},
                                      {.places = anyCell, .bullets = 1},
                                      {.places = {kColumn, kColumn << 1, kColumn << 2}, .bullets = 2}},
                           .layout = {kTop, kTop << 1, 0}};
    // Only the top weapon is fed: (4 + 1) * 1 = 5. The tall piece has an empty mask, which means
    // that it is not on the board.
    EXPECT_EQ(board.Power(board.layout), 5);
    // The tall piece has to move into the first column, where both weapons touch it, with the
    // other two behind it: 7 * 1 + 7 * 3 = 28. Merely adding it in the free third column would
    // extend the top chain to 7 and leave the bottom weapon without any, so the search must be
    // willing to move pieces that already work.
    EXPECT_EQ(board.Power(FindBetterLayout(board)), (4 + 1 + 2) * (1 + 3));
}

TEST(BotTest, TheRewardOfAWinBuysAWeaponLevelThatTheNextRunFightsWith) {
    Playtest game;
    // Looks the weapon up on each call, because the two readings are taken in different runs.
    const auto damage = [] { return GameManager::Instance()->GetCharacter()->GetWeapons()[0]->GetStat("Damage"); };
    // Stops at the first wave so that the damage is read in the middle of a run; the second
    // reading is taken at the same point of the next level.
    ASSERT_EQ(PlayRun(game, 1).outcome, Outcome::Stopped);
    const float before = damage();
    ASSERT_EQ(PlayRun(game).outcome, Outcome::Won);

    while (Buttons(game).Dismiss()) game.Wait(1);
    ASSERT_TRUE(game.Tap("PreparationView.OnUpgradeButton"));
    game.Wait(0.5f);
    ASSERT_TRUE(game.Tap("UpgradeButton.OnButton"));
    EXPECT_EQ(PlayRun(game, 1).level, 1);
    EXPECT_NEAR(damage() / before, 1.1218f, 0.01f);
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

TEST(BotTest, ItStopsAtAWaveGetsOutOfAPauseAndReportsAGameThatStandsStill) {
    Playtest game;
    const Json stopped = Command::Run(game, "play 2");
    EXPECT_EQ(stopped["outcome"], "stopped");
    EXPECT_EQ(stopped["wave"], 2);
    EXPECT_EQ(stopped["met"], Json({"CombatUnit_Character", "CombatUnit_Enemy"}));

    ASSERT_TRUE(game.Tap("ProgressionView.OnPauseButton"));
    EXPECT_EQ(Command::Run(game, "play 3")["wave"], 3);

    // This pause is set by code and not by a tap on the pause button. The bot finds no way out of
    // it, so the command has to give up and say so.
    GameManager::Instance()->PauseGame(GameManager::PauseReason::TUTO);
    EXPECT_EQ(Command::Run(game, "play")["outcome"], "stuck");
}

TEST(BotTest, TheNoviceLeavesWhatItPlacedWhereItIsAndTakesItsTime) {
    // A drag is let go of this long after it began, so a drop may come that much sooner after a purchase.
    constexpr float kLongestDrag = 0.25f;
    Playtest game;
    GridManager& grid = *GridManager::Instance();
    // The pointers serve as identities and are not dereferenced through these sets.
    std::set<const GridGPObject*> placed;
    std::set<const GridGPObject*> mergedAway;
    std::vector<double> actions;
    int placings = 0;
    int movesOfPlacedPieces = 0;
    const Subscription bought =
        grid.onBuyableObjectAdded.Subscribe([&](GridGPObject*) { actions.push_back(Time::Exact()); });
    const Subscription merged =
        grid.onObjectMerged.Subscribe([&](GridGPObject* dragged, GridGPObject* target, GridGPObject* result) {
            movesOfPlacedPieces += placed.contains(dragged);
            placed.erase(target);
            // The merge is announced before the release of the same drag. Remembering the dragged
            // piece lets the release handler note the time but skip the rest, or one drag would
            // count both as a merge and as a placing.
            mergedAway.insert(dragged);
            // A result that has a drop slot lies off the grid, and moving it later is no
            // rearrangement.
            if (!result->GetDropSlot()) placed.insert(result);
        });
    const Subscription released = grid.onObjectReleased.Subscribe([&](GridGPObject* piece, auto, GridGPSlot* cell) {
        actions.push_back(Time::Exact());
        if (mergedAway.erase(piece) > 0) return;
        movesOfPlacedPieces += placed.contains(piece);
        placings += cell != nullptr;
        if (cell) placed.insert(piece);
    });

    EXPECT_EQ(PlayRun(game, {}, Skill::Novice).outcome, Outcome::Won);
    EXPECT_GE(placings, 3);
    EXPECT_EQ(movesOfPlacedPieces, 0);
    // Neighbouring actions must be at least 1.25 seconds apart. Each placing records an action, so
    // the three placings demanded above guarantee that there are gaps to check.
    for (std::size_t i = 1; i < actions.size(); ++i)
        EXPECT_GE(actions[i] - actions[i - 1], 1.5 - kLongestDrag) << "action " << i;
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

class BotErrandsTest : public GameTest {};

TEST_F(BotErrandsTest, TheStrongPlayerSavesUpForTheNextAgeUnlessItHasJustLostEarly) {
    struct Case {
        std::string_view last;
        std::vector<RunReport> runs;
        bool saves;
    };
    const std::vector<Case> cases{
        {"none", {}, true},
        {"won", {{.outcome = Outcome::Won, .wave = 15, .waveCount = 15}}, true},
        {"lost late", {{.outcome = Outcome::Lost, .wave = 12, .waveCount = 15}}, true},
        {"lost at the fourth wave", {{.outcome = Outcome::Lost, .wave = 4, .waveCount = 15}}, false},
    };
    for (const Case& run : cases) {
        // The price can be read only from a booted game, so this first boot serves the price
        // alone. The second one starts from a save that holds the coins.
        Boot();
        // A little short of the evolve, which a few runs would pay for.
        const int coins = UpgradeManager::Instance()->GetEvolvePrice() - 100;
        Boot({{"SoftCurrency", coins}});
        RunErrands(*m_Game, run.runs);
        // An untouched balance means that the bot saved up; any purchase with coins changes it.
        EXPECT_EQ(Balance(GameCurrencyType::Soft) == coins, run.saves) << run.last;
    }
}

TEST_F(BotErrandsTest, TheNoviceLevelsItsHeroUpWithTheCardsAndTokensItHas) {
    Boot();
    const CharacterData& hero = CharacterManager::Instance()->GetSelectedCharacter();
    // Copied because it is needed after the second Boot, whereas the values taken from hero are
    // read before that call starts.
    const std::string key = hero.m_Key;
    Boot({{"HeroToken", hero.m_HeroTokenPrices.front()}, {key + "_ShardCount", hero.GetShardGoal()}});
    RunErrands(*m_Game, {}, Skill::Novice);
    EXPECT_EQ(Store().GetInt(key + "_Level"), 1);
}

TEST(BotTest, TheDriverKnowsTheSkillsByTheirNamesAlone) {
    const auto parse = [](const std::string& line) -> std::optional<Skill> {
        CLI::App parser;
        Skill skill = Skill::Strong;
        AddSkillOption(parser, skill);
        try {
            // The second argument tells CLI11 that the line holds no program name, so its first
            // word is already an option.
            parser.parse(line, false);
        } catch (const CLI::ParseError&) {
            return std::nullopt;
        }
        return skill;
    };
    EXPECT_EQ(parse(""), Skill::Strong);
    EXPECT_EQ(parse("--skill strong"), Skill::Strong);
    EXPECT_EQ(parse("--skill novice"), Skill::Novice);
    // In turn: a missing value, a number in place of a name, a name that differs only in case, and
    // an unknown name.
    for (const std::string wrong : {"--skill", "--skill 1", "--skill Novice", "--skill expert"})
        EXPECT_EQ(parse(wrong), std::nullopt) << wrong;
}

}  // namespace
}  // namespace brindlemar
