/*
 * Runs the daily quests inside a booted game: a test seeds a save, taps buttons or raises the
 * managers' events, then reads the store, the texts on show and the badge. A quest is a key held
 * in a numbered slot, and its progress is stored under that key, so a state can be prepared before
 * the boot and checked after it. Two stored dates, the end of the day and the end of the week,
 * decide when the set and the weekly count are renewed. The closing tests move the clock across
 * those dates, also backwards and over changes of summer time.
 */
#include <set>

#include "engine/widgets/Image.h"
#include "meta/permacards/PermaCardManager.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/quests/QuestSlots.h"
#include "meta/upgrades/UpgradeManager.h"
#include "playtest/bot/Bot.h"
#include "run/GameManager.h"
#include "run/board/GridManager.h"
#include "support/DailyTest.h"
#include "ui/quests/DailyQuestPopup.h"

namespace brindlemar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class DailyQuestsTest : public DailyTest {
protected:
    // Puts each key into the slot of its position, so {"Kill100", "Waves15"} is saved as
    // DailyQuest_0 and DailyQuest_1. With fewer than four keys the later slots stay unset.
    void BootWithQuests(const std::vector<std::string>& keys, Saved saved = {}, std::string remoteConfig = {}) {
        // insert leaves entries that are already there alone, so a test can pass dates of its own,
        // as the one with "3/2/2026" does. The slots on the next line are assigned and would
        // overwrite.
        saved.insert({{"DailyQuestDateTime", "2026-03-02 00:00:00"}, {"WeeklyRewardDateTime", "2026-03-05 00:00:00"}});
        for (int slot = 0; const std::string& key : keys) saved["DailyQuest_" + std::to_string(slot++)] = key;
        Boot(saved, std::move(remoteConfig));
    }

    /// The titles of the rows on show, from the top.
    static std::vector<std::string> Rows() {
        // A row whose title is not in this set is dropped from the result, so a test that checks
        // another quest's row must add its title here.
        static const std::set<std::string> titles{"Monster Hunter", "Hold the Line", "Champion", "Blacksmith"};
        std::vector<std::string> rows = Texts();
        std::erase_if(rows, [](const std::string& text) { return !titles.contains(text); });
        return rows;
    }
};

TEST_F(DailyQuestsTest, TheGateOpensWithProgressUnlessTheSwitchIsOff) {
    // One level decides: 3 leaves the feature so untouched that no date is stored, while 4 opens
    // it.
    const Saved reached{{"Feature_DailyQuests_Unlock", 0}, {"Level", 4}};
    Boot({{"Feature_DailyQuests_Unlock", 0}, {"Level", 3}});
    EXPECT_FALSE(Store().Has("DailyQuestDateTime"));
    Boot(reached, R"({"CharacterSkills": {"enableSystem": false}})");
    AcknowledgePopups();
    EXPECT_EQ(Tappable("PreparationView.OnDailyQuestButton"), 0);

    Boot(reached, R"({"BenedictionSystem": {"enableSystem": false}})");
    EXPECT_GE(AcknowledgePopups(), 1);
    EXPECT_THAT(Texts(), Contains(testing::StartsWith("New quests in 11:59:")));
    // The boot clock stands at midday: just under twelve hours remain to midnight, and the week
    // ends six days after that same midnight.
    EXPECT_THAT(Texts(), Contains("6d 11h 59m"));
}

TEST_F(DailyQuestsTest, ThePopupThatOpensWithTheGateStaysOutOfAResumedRun) {
    Boot({{"Feature_DailyQuests_Unlock", 0}, {"Level", 4}, {"Resume", 1}, {"Resume_Wave", 1}},
         R"({"BenedictionSystem": {"enableSystem": false}})");
    AcknowledgePopups();
    // Proves that the popup was up, since the last check would also pass if it had never opened.
    ASSERT_TRUE(DailyQuestPopup::Instance()->IsVisible());
    Tap("ResumePopup.OnContinueButton");
    EXPECT_FALSE(DailyQuestPopup::Instance()->IsVisible());
}

TEST_F(DailyQuestsTest, ARealRunIsCounted) {
    BootWithQuests({"Kill250", "Waves35", "Merge40", "Win2"});
    int merges = 0;
    // How often the bot merges is not known beforehand, so the grid's own event is counted beside
    // the quest and the two totals must agree.
    const Subscription watch = GridManager::Instance()->onObjectMerged.Subscribe([&merges](auto...) { ++merges; });
    const RunReport run = PlayRun(*m_Game);
    ASSERT_EQ(run.outcome, Outcome::Won);
    // Only a lower bound can be given for kills: more than one per wave on average.
    EXPECT_GT(Store().GetInt("DailyQuest_Kill250_EnemyAmount"), run.waveCount);
    // A counter stops at its goal, here 35, so the equality holds only for a run of no more than
    // 35 waves.
    EXPECT_EQ(Store().GetInt("DailyQuest_Waves35_WaveCount"), run.waveCount);
    EXPECT_GT(merges, 0);
    EXPECT_EQ(Store().GetInt("DailyQuest_Merge40_MergeCount"), merges);
    EXPECT_EQ(Store().GetInt("DailyQuest_Win2_LevelCount"), 1);
    // Play3 would count a finished level too, but a quest that is in no slot must leave no trace
    // in the store.
    EXPECT_FALSE(Store().Has("DailyQuest_Play3_LevelCount")) << "was not drawn";
}

TEST_F(DailyQuestsTest, EachKindCountsItsOwnEventsAndStopsAtItsGoal) {
    struct Case {
        std::string key;
        std::string counter;
        std::function<void()> raise;
        int count;
    };
    // The same event with false as its outcome serves two cases: Play3 counts it and Win2 does
    // not.
    const auto loseLevel = [] { GameManager::Instance()->onLevelFinished.Raise(0, false); };
    const Case cases[] = {
        {"Play3", "LevelCount", loseLevel, 3},
        {"Win2", "LevelCount", loseLevel, 0},
        {"Blockers2", "BlockerCount", [] { GridManager::Instance()->onBlockerUnlocked.Raise("any"); }, 2},
        {"UnlockWeapon", "UnlockCount", [] { UpgradeManager::Instance()->onWeaponUnlock.Raise("any"); }, 1},
        {"UpgradeWeapon2", "UpgradeCount", [] { UpgradeManager::Instance()->onWeaponUpgrade.Raise("any", 1); }, 2},
        {"FindCard", "UnlockCount", [] { PermaCardManager::Instance()->onPermaCardUnlock.Raise("any"); }, 1},
    };
    for (const auto& [key, counter, raise, count] : cases) {
        // A boot for each case starts its counter from nothing and makes the badge depend on this
        // quest alone.
        BootWithQuests({key});
        // Four raises exceed each goal in the table, so Play3 must halt at 3 and Blockers2 at 2.
        for (int i = 0; i < 4; ++i) raise();
        EXPECT_EQ(Store().GetInt("DailyQuest_" + key + "_" + counter), count) << key;
        // Each count above zero in the table is also the goal, which is why it implies a quest to
        // claim and thus a badge.
        EXPECT_EQ(HasBadge("QuestButton"), count > 0) << key;
    }
}

// Claimable rows come first, then those under way, then claimed ones. Win2 at 2/2 leads, Waves15
// follows and the validated Kill100 is last; "Gone" has no row at all.
TEST_F(DailyQuestsTest, RowsAreOrderedByStateAndAClaimPaysOnce) {
    BootWithQuests({"Kill100", "Waves15", "Gone", "Win2"},
                   {{"DailyQuest_Kill100_Validated", 1}, {"DailyQuest_Win2_LevelCount", 2}});
    EXPECT_TRUE(HasBadge("QuestButton"));
    OpenQuests();
    EXPECT_THAT(Rows(), ElementsAre("Champion", "Hold the Line", "Monster Hunter"));
    EXPECT_THAT(Texts(), IsSupersetOf({"Win 2 battles", "2/2", "0/15"}));

    Tap(kClaim);
    EXPECT_EQ(Store().GetInt("HardCurrency"), 20);
    // The claimed Win2 sinks below Kill100, which was claimed before it and also sits in an
    // earlier slot.
    EXPECT_THAT(Rows(), ElementsAre("Hold the Line", "Monster Hunter", "Champion"));
    EXPECT_THAT(Texts(), Contains("Quests claimed this week: 1"));
    EXPECT_FALSE(HasBadge("QuestButton"));

    Restart();
    OpenQuests();
    // The claim must stay spent after a restart, and Waves15, the one unfinished quest, is the
    // only row that can still be rerolled.
    EXPECT_EQ(Tappable(kClaim), 0);
    EXPECT_EQ(Tappable(kRequest), 1);
}

TEST_F(DailyQuestsTest, ARerollKeepsItsSlotAndDrawsOnlyEligibleQuestsOfANewType) {
    BootWithQuests({"Kill100", "Waves15", "Merge15", "Win2"},
                   {{"DailyQuest_Waves15_WaveCount", 3}, {"Weapon_stone-t2-spear_Unlock", 1}});
    OpenQuests();
    std::set<std::string> drawn;
    // The draw is random, and the check below wants all four eligible keys seen, so the number of
    // turns must stay well above four.
    for (int i = 0; i < 40; ++i) {
        const std::string before = Quests()[1];
        Tap(kRequest, 1);
        // The other three slots must not move, and a reroll must not hand back the quest that it
        // replaces.
        ASSERT_THAT(Quests(), ElementsAre("Kill100", testing::Ne(before), "Merge15", "Win2"));
        drawn.insert(Quests()[1]);
    }
    // A set is sorted, hence the alphabetical order. No second quest of the Kill, Merge or Win
    // kind appears, as those kinds hold the other slots.
    EXPECT_THAT(drawn, ElementsAre("UpgradeLife2", "UpgradeWeapon2", "Waves15", "Waves35"));
    // Waves15 was saved with 3 waves and has been drawn again since; it must start from zero.
    EXPECT_EQ(Store().GetInt("DailyQuest_Waves15_WaveCount"), 0);
}

TEST_F(DailyQuestsTest, APieceIsAskedForOnlyUnderRulesThatCanMakeIt) {
    for (const bool isNewRules : {false, true}) {
        BootWithQuests({"Kill100", "Waves15", "UpgradeLife2", "Win2"}, {},
                       isNewRules ? R"({"NewGridSystem": {"enableSystem": true}})" : "");
        std::set<std::string> drawn;
        for (int i = 0; i < 80; ++i) {
            // Calls the manager directly, with no popup open. The key is read anew each turn
            // because the previous reroll has changed it.
            DailyQuestManager::Instance()->OnRerollDailyQuestButton(Quests()[0]);
            drawn.insert(Quests()[0]);
        }
        // Under the old rules the key has to turn up within the 80 draws, so fewer turns would
        // make that half of the test a matter of luck.
        EXPECT_EQ(drawn.contains("MakePlus4"), !isNewRules);
    }
}

TEST_F(DailyQuestsTest, AFinishedSetCanBeDrawnAnewOnceADay) {
    BootWithQuests({"Win2"}, {{"DailyQuest_Win2_LevelCount", 2}});
    OpenQuests();
    Tap(kClaim);
    EXPECT_THAT(Texts(), Contains("All quests done!"));
    // With the whole set claimed, the request button draws a new set instead of replacing one row;
    // four rerollable rows follow, and the weekly count keeps its 1.
    Tap(kRequest);
    EXPECT_EQ(Tappable(kRequest), 4);
    EXPECT_EQ(Store().GetInt("DailyQuestCount"), 1);

    // Marks the new set as claimed in the store without playing it. The second finished set of the
    // day must offer no further draw.
    for (const std::string& key : Quests()) Store().SetInt("DailyQuest_" + key + "_Validated", 1);
    Restart();
    OpenQuests();
    EXPECT_THAT(Texts(), Contains("All quests done!"));
    EXPECT_EQ(Tappable(kRequest), 0);
    // One second into the next day the mark of the used redraw is cleared.
    SetClock("2026-03-02 00:00:01");
    EXPECT_EQ(Store().GetInt("DailyQuestRerollDone"), 0);
}

TEST_F(DailyQuestsTest, SlotsThatCannotBeFilledForgetTheirOldQuests) {
    BootWithQuests({"Kill100", "Waves15", "Merge15", "Win2"});
    QuestSlots slots;
    // Four slots and no candidates: each slot has to be emptied, not left with the quest of the
    // day before.
    slots.SetCandidates({}, 4);
    slots.CreateDailyQuests();
    EXPECT_THAT(Quests(), ElementsAre("", "", "", ""));
}

TEST_F(DailyQuestsTest, AWeeklyStepPaysEachRewardWithAPopup) {
    BootWithQuests({"Win2"}, {{"DailyQuestCount", 10}});
    OpenQuests();
    EXPECT_FLOAT_EQ(DailyQuestPopup::Instance()->Object().Find("Track")->Find("Fill")->Get<Image>()->Fill(), 0.4f);
    EXPECT_EQ(Tappable(kChest), 2);
    // Ten claims have earned two chests. Opening the second gives two rewards, each with its
    // popup, and leaves the first waiting, so the badge stays.
    Tap(kChest, 1);
    EXPECT_EQ(AcknowledgePopups(), 2);
    EXPECT_EQ(Store().GetInt("HeroToken"), 25);
    EXPECT_EQ(Store().GetInt("bram_ShardCount"), 3);
    EXPECT_EQ(Tappable(kChest), 1);
    EXPECT_TRUE(HasBadge("QuestButton"));
}

TEST_F(DailyQuestsTest, UnlockCardsBecomeHeroCardsOnceEveryHeroIsUnlocked) {
    Saved saved{{"DailyQuest_Waves35_WaveCount", 35}};
    for (const char* hero : {"bram", "isolde", "tuck", "vesper"})
        saved["Character_" + std::string(hero) + "_Unlock"] = 1;
    BootWithQuests({"Waves35"}, saved);
    OpenQuests();
    Tap(kClaim);
    EXPECT_EQ(AcknowledgePopups(), 1);
    // A popup still follows the claim, yet no unlock card is credited, as no hero is left to
    // unlock.
    EXPECT_EQ(Store().GetInt("HeroUnlockCard"), 0);
}

TEST_F(DailyQuestsTest, ADayEndsUnderThePlayersEyesButRenewsOnlyWhenTheyComeBack) {
    BootWithQuests({"Kill100"}, {{"DailyQuest_Kill100_EnemyAmount", 7}});
    OpenQuests();
    // Moves the clock under the running game and takes one step, so the day and the week end with
    // the popup open. The old 7/100 must stay in view until SetClock below brings the renewal.
    m_Game->Machine().SetNow(*LocalTime::Parse("2026-03-05 00:00:01"));
    m_Game->Step();
    EXPECT_THAT(Texts(), IsSupersetOf({"New quests are on their way", "Week over", "7/100"}));

    SetClock("2026-03-05 15:00:00");
    EXPECT_THAT(Texts(), Not(Contains("7/100")));
    // From 15:00 on the 5th to midnight of the 12th are 6 days and 9 hours, less the part of a
    // minute already gone.
    EXPECT_THAT(Texts(), Contains("6d 8h 59m"));
    EXPECT_EQ(Store().GetString("WeeklyRewardDateTime"), "2026-03-12 00:00:00");
}

TEST_F(DailyQuestsTest, BadDatesAndWildClocksSkipNoMidnight) {
    BootWithQuests({"Gone"},
                   {{"DailyQuestDateTime", "3/2/2026"}, {"WeeklyRewardDateTime", "?"}, {"DailyQuestCount", 9}});
    // Each unreadable date is reported once and treated as passed: the unknown quest is replaced
    // and the weekly 9 falls to 0.
    EXPECT_THAT(m_Game->TakeErrors(), ElementsAre("Can't parse datetime : 3/2/2026, need to reroll quests here",
                                                  "Can't parse datetime : ?, need to reroll quests here"));
    EXPECT_THAT(Quests(), Not(Contains("Gone")));
    EXPECT_EQ(Store().GetInt("DailyQuestCount"), 0);

    SetClock("2099-12-31 08:00:00");
    EXPECT_EQ(Store().GetString("DailyQuestDateTime"), "2100-01-01 00:00:00");
    const std::vector<std::string> quests = Quests();
    // A clock set far back keeps the quests but pulls both dates back with it; otherwise nothing
    // would renew until 2100.
    SetClock("2001-03-24 08:00:00");
    EXPECT_EQ(Quests(), quests);
    EXPECT_EQ(Store().GetString("DailyQuestDateTime"), "2001-03-25 00:00:00");
    EXPECT_EQ(Store().GetString("WeeklyRewardDateTime"), "2001-03-31 00:00:00");
}

TEST_F(DailyQuestsTest, EachDayAroundAChangeOfSummerTimeBeginsExactlyOnce) {
    struct Reading {
        const char* clock;
        bool beginsADay;
        const char* nextMidnight;
    };
    // The order matters, since each reading is judged against the date that the one before it
    // left. In October the clock falls back to the 24th while the stored date stays at the 26th,
    // so the second 00:00:30 begins no new day.
    const Reading readings[] = {
        {"2026-03-28 23:59:00", true, "2026-03-29"},
        {"2026-03-29 01:00:00", true, "2026-03-30"},  // a minute later: this day has no midnight, and 23 hours
        {"2026-03-29 23:59:00", false, "2026-03-30"},
        {"2026-10-25 00:00:30", true, "2026-10-26"},
        {"2026-10-24 23:01:00", false, "2026-10-26"},  // half a minute later
        {"2026-10-25 00:00:30", false, "2026-10-26"},
        {"2026-10-26 00:00:30", true, "2026-10-27"},
    };
    Boot();
    for (const auto& [clock, beginsADay, nextMidnight] : readings) {
        // Serves as a marker: the start of a day clears it, so finding 0 after the clock is set
        // means that a day began.
        Store().SetInt("DailyQuestRerollDone", 1);
        SetClock(clock);
        EXPECT_EQ(Store().GetInt("DailyQuestRerollDone") == 0, beginsADay) << clock;
        // Only the date is compared, because on 29 March the day does not begin at 00:00.
        EXPECT_THAT(Store().GetString("DailyQuestDateTime"), testing::StartsWith(nextMidnight)) << clock;
    }
}

}  // namespace

}  // namespace brindlemar
