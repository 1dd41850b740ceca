/*
 * Proves that a run cut off at an arbitrary moment resumes as its current wave began, and that
 * damaged records are dropped or repaired. Kill boots a second game on a copy of the files of the
 * first, while PlayUntilKilled ends a real process and leaves its folder to the next one. Before
 * and after, the run is turned into a list of strings, its Facts, which can be compared whole and
 * passed between processes through a file. Other tests write the resume record by hand and look at
 * which pieces, cards and prices come back.
 */
#include <fstream>

#include <fmt/core.h>

#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/Teams.h"
#include "engine/math/Numbers.h"
#include "engine/scene/Scene.h"
#include "foundation/data/grid/GridGPObjectData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/stats/StatModifier.h"
#include "foundation/wallet/CurrencyManager.h"
#include "playtest/soak/Assassin.h"
#include "playtest/soak/Process.h"
#include "playtest/soak/Saves.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"
#include "run/board/GridGPBlock.h"
#include "run/board/GridGPDropSlot.h"
#include "run/board/GridGPSlot.h"
#include "run/cards/CardManager.h"
#include "support/BoardTest.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using Facts = std::vector<std::string>;

/// Long enough for a few frames to be played.
constexpr int kFuseMicroseconds = 30'000;

class ResumeTest : public BoardTest {
protected:
    static GameManager& Game() { return *GameManager::Instance(); }

    // One line for each piece, such as "Duo turn 1 level 2 at reserve 1". Sorting makes the result
    // independent of the order in which pieces were placed or restored.
    static Facts Pieces() {
        Facts facts;
        for (const GridGPObject* piece : Manager().GetGridObjects()) {
            // No cell means that the piece is in the reserve, and then its drop slot is asked for
            // the index.
            const GridGPSlot* cell = piece->GetMainBlock().GetSlot();
            const std::string place = cell ? fmt::format("{},{}", cell->GetCoords().x, cell->GetCoords().y)
                                           : fmt::format("reserve {}", piece->GetDropSlot()->GetIndex());
            facts.push_back(fmt::format("{} turn {} level {} at {}", piece->GetData()->m_Key, piece->GetRotationIndex(),
                                        piece->GetMergeLevel(), place));
        }
        std::ranges::sort(facts);
        return facts;
    }

    // What a resume has to bring back. Cards are listed unsorted, so the order in which they were
    // picked counts too. Add new persistent run state here to have the kill tests cover it.
    static Facts WholeRun() {
        Facts facts = Pieces();
        for (const PickedCard& card : CardManager::Instance()->GetPickedCards()) facts.push_back(card.m_CardKey);
        for (const char* stat : {"Life", "TotalLife"}) {
            facts.push_back(fmt::format("{} {}", stat, Game().GetCharacter()->GetStat(stat)));
        }
        using enum GameCurrencyType;
        for (const GameCurrencyType type : {InLevel, Soft, Hard, CardChoiceToken}) {
            facts.push_back(std::to_string(Balance(type)));
        }
        facts.push_back(fmt::format("wave {} price {}", Game().GetWaveIndex(), Game().GetILCPrice()));
        return facts;
    }

    static void KillEnemies() {
        for (CombatUnit* unit : Scenes::Root().GetAllBelow<CombatUnit>()) {
            if (unit->IsAlive() && unit->GetTeamId() == kEnemyTeam) unit->Die();
        }
    }

    // Plays at most 400 steps of a quarter second, 100 seconds of game time. The ASSERT at the end
    // leaves just this helper and not the test, so a caller for whom the wave matters has to check
    // it again.
    void WinWavesUntil(int waveIndex) {
        for (int step = 0; step < 400 && Game().GetWaveIndex() < waveIndex; ++step) {
            m_Game->Wait(0.25f);
            // Chests and cards come first: enemies are killed only in a step that offers neither.
            if (!m_Game->Tap("ProgressionView.OnChestButton") && !m_Game->Tap("CardUI.OnSelect")) KillEnemies();
        }
        ASSERT_EQ(Game().GetWaveIndex(), waveIndex);
    }

    /// Boots on the files as they are on the disk at this moment, which is all that a killed process leaves.
    void Kill() {
        // Errors are checked here because they are lost with the old game.
        EXPECT_THAT(m_Game->TakeErrors(), testing::IsEmpty());
        Playtest::Settings settings;
        settings.options.dataFolder = m_Remains.Path() / std::to_string(++m_KillCount);
        // The copy is made while the old game still runs, and emplace destroys that game
        // afterwards. Whatever it may write on its way out goes to the old folder and cannot reach
        // the new game.
        std::filesystem::copy(m_Game->DataFolder(), settings.options.dataFolder);
        m_Game.emplace(settings);
    }

    void AcceptResume() {
        m_Game->Wait(0.5f);
        ASSERT_TRUE(m_Game->Tap("ResumePopup.OnContinueButton"));
        m_Game->Wait(0.1f);
    }

    // A grid record reads key|turn|level|x|y, a reserve record key|turn|level with the slot's
    // index in its name. "Duo|1|1|5|0" is thus a Duo turned once, at merge level 1, on cell 5,0.
    // The grid has a count beside it; the reserve has none, and an empty string leaves its slot
    // free.
    void ResumeFrom(const Facts& reserve, const Facts& grid, std::string remoteConfig = {}) {
        Saved saved{{"Resume", 1}, {"Resume_Wave", 1}, {"Resume_CharacterLife", 1.f}};
        saved["Resume_GridBlock_Count"] = Count(grid);
        for (int i = 0; i < Count(grid); ++i) saved[fmt::format("Resume_GridBlock_{}", i)] = grid[i];
        for (int i = 0; i < Count(reserve); ++i) saved[fmt::format("Resume_DropSlotBlock_{}", i)] = reserve[i];
        Boot(saved, std::move(remoteConfig));
        AcceptResume();
    }

    /// A game whose data folder outlives the processes that play it.
    void BootOnDisk() {
        Playtest::Settings settings;
        settings.options.dataFolder = m_Disk.Path();
        m_Game.emplace(settings);
    }

    /// Plays in a copy of this process, which SIGKILL ends a few frames later, in the wave that `play` left it in.
    Fate PlayUntilKilled(const std::function<void()>& play) {
        // The game in this process ends first, so that the copy starts its own on m_Disk and no
        // two games share the folder.
        m_Game.reset();
        return RunApart([&] {
            // The scratch folders of a killed game are never tidied away.
            setenv("TMPDIR", m_Litter.Path().c_str(), true);
            BootOnDisk();
            play();
            DemandNoErrors(*m_Game);
            // Noted before the fuse is lit. The loop below has no exit of its own: either the kill
            // ends it, or a change of wave does, which would make the recorded facts stale.
            const int wave = Game().GetWaveIndex();
            KillAfter(kFuseMicroseconds);
            while (true) {
                m_Game->Step();
                Demand(Game().GetWaveIndex() == wave, "the wave ended before the kill");
            }
        });
    }

    // The two processes share no memory, so the facts travel through a file outside the game's
    // folder. The stream is closed on return, which hands the text to the system before the kill
    // can come.
    void WriteFacts(const Facts& facts) const {
        std::ofstream file(m_Remains.Path() / "facts.txt");
        for (const std::string& fact : facts) file << fact << '\n';
    }

    Facts ReadFacts() const {
        Facts facts;
        std::ifstream file(m_Remains.Path() / "facts.txt");
        for (std::string fact; std::getline(file, fact);) facts.push_back(fact);
        return facts;
    }

    // The game is a member of the base class and would outlive the folders declared below.
    // Resetting it here closes it while they still exist.
    void TearDown() override {
        BoardTest::TearDown();
        m_Game.reset();
    }

    // Holds the numbered copies that Kill makes, and facts.txt.
    TemporaryFolder m_Remains;
    // Gives each Kill a folder of its own, so a later copy never mixes with an earlier one.
    int m_KillCount = 0;
    // Carried from one process to the next within a test, as a player's disk would be.
    TemporaryFolder m_Disk;
    TemporaryFolder m_Litter;
};

TEST_F(ResumeTest, AGameKilledInWaveFourComesBackAsThatWaveBeganHoweverOften) {
    StartRun();
    Place("Plus4Bullets", {0, 0});
    Place("HealBlock", {4, 3});
    EarnSilver(Game().GetILCPrice());
    ASSERT_TRUE(m_Game->Tap("ProgressionView.OnBuyButton"));
    // Halves the life, so that a resume which simply healed the hero would be noticed.
    Game().GetCharacter()->SendStatModifier("Life", 0.5f, ModifierType::MULTIPLIER);
    WinWavesUntil(3);
    const Facts atWaveStart = WholeRun();
    // Without a picked card the comparison would say nothing about cards.
    ASSERT_GT(CardManager::Instance()->GetPickedCardCount(), 0);

    for (int resume = 0; resume < 2; ++resume) {
        // The move, the silver and the two seconds come after the record was made and must vanish.
        // In the second round the piece is found at 4,3 again only because the resume put it back
        // there.
        DragTo(*PieceAt({4, 3}), {5, 4});
        EarnSilver(7);
        m_Game->Wait(2);
        Kill();
        AcceptResume();
        EXPECT_EQ(WholeRun(), atWaveStart) << resume;
    }
}

TEST_F(ResumeTest, AProcessKilledInWaveFourComesBackAsThatWaveBeganHoweverOften) {
    const auto playOn = [this] {
        DragTo(*PieceAt({4, 3}), {5, 4});
        EarnSilver(7);
        m_Game->Wait(1);
    };
    // Runs in the other process, where Demand takes the place of gtest's checks.
    const Fate firstLife = PlayUntilKilled([&] {
        Demand(m_Game->WaitUntil([] { return BottomGP::Instance() && Board().GetGridSlot({0, 0}); }, 5), "no run");
        m_Game->Wait(0.5f);
        Place("Plus4Bullets", {0, 0});
        Place("HealBlock", {4, 3});
        EarnSilver(Game().GetILCPrice());
        Demand(m_Game->Tap("ProgressionView.OnBuyButton"), "no piece could be bought");
        Game().GetCharacter()->SendStatModifier("Life", 0.5f, ModifierType::MULTIPLIER);
        WinWavesUntil(3);
        Demand(Game().GetWaveIndex() == 3 && CardManager::Instance()->GetPickedCardCount() > 0,
               "wave 4 was not reached");
        // Written before playing on, so the file describes the start of the wave and not the
        // moment of the kill.
        WriteFacts(WholeRun());
        playOn();
    });
    ASSERT_EQ(firstLife, Fate::Killed);
    const Facts atWaveStart = ReadFacts();
    // Guards against an empty or unfinished file, and against a run that stopped in another wave.
    ASSERT_THAT(atWaveStart, testing::Contains(testing::StartsWith("wave 3 ")));

    BootOnDisk();
    AcceptResume();
    EXPECT_EQ(WholeRun(), atWaveStart);

    // The copied process still sees atWaveStart through the reference, as it has a copy of this
    // process's memory. It resumes once more, so the record has to survive being used.
    const Fate secondLife = PlayUntilKilled([&] {
        AcceptResume();
        Demand(WholeRun() == atWaveStart, "the first resume differs");
        playOn();
    });
    ASSERT_EQ(secondLife, Fate::Killed);
    BootOnDisk();
    AcceptResume();
    EXPECT_EQ(WholeRun(), atWaveStart);
}

TEST_F(ResumeTest, AKillInTheFrameOfAWinLeavesTheLevelAndItsRewardOrNeither) {
    StartRun();
    // Filled from the disk at the very moment the reward is paid. It must equal the state before
    // the win: a save at this point would hold the reward without the level.
    Preferences::Values saved;
    const Subscription asTheRewardIsPaid = CurrencyManager::Instance()->onCurrencyChanged.Subscribe(
        [&](GameCurrencyType) { saved = ReadSave(m_Game->DataFolder()); });
    const Preferences::Values before = ReadSave(m_Game->DataFolder());
    FSMManager::Instance()->ChangePhase(GamePhase::SUCCESS);
    EXPECT_EQ(saved, before);

    // After one full step both are on the disk, and the copy made by Kill has to show the level
    // and the coins together.
    m_Game->Step();
    Kill();
    EXPECT_EQ(Game().GetLastLevelIndex(), 1);
    EXPECT_GT(CurrencyManager::Instance()->GetCurrency(GameCurrencyType::Soft), 0);
}

TEST_F(ResumeTest, ARecordOfALevelOrWaveThatDoesNotExistIsDropped) {
    for (const auto& [level, wave] : {std::pair{-1, 0}, {99, 0}, {0, -1}, {0, 5}, {1, 8}}) {
        SCOPED_TRACE(testing::Message() << "level " << level << " wave " << wave);
        Boot({{"Resume", 1}, {"Resume_Level", level}, {"Resume_Wave", wave}, {"Level", 1}});
        EXPECT_FALSE(Shows("ResumePopup"));
        EXPECT_FALSE(SaveManager::Instance()->HasResume());
    }
    // The counterpart to the last pair above: on level 1 wave index 7 is accepted and 8 is not,
    // which pins the limit exactly.
    Boot({{"Resume", 1}, {"Resume_Level", 1}, {"Resume_Wave", 7}, {"Level", 1}});
    EXPECT_TRUE(Shows("ResumePopup"));
}

TEST_F(ResumeTest, APiecePriceIndexBelowNoneIsReportedAndSellsAtTheFirstPrice) {
    const auto priceAfterResume = [this](int index) {
        Boot({{"Resume", 1}, {"Resume_Wave", 1}, {"Resume_CharacterLife", 1.f}, {"Resume_ILCPriceIndex", index}});
        AcceptResume();
        return Game().GetILCPrice();
    };
    const int first = priceAfterResume(0);
    // Rules out a price of 0, with which the comparisons below would mean little.
    ASSERT_GT(first, 0);
    // The smallest int is tried as well, since arithmetic on it can overflow where -1000 would
    // pass.
    for (const int index : {-1000, kIntMin}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(priceAfterResume(index), first);
        EXPECT_THAT(m_Game->TakeErrors(),
                    ElementsAre(fmt::format("The saved Resume_ILCPriceIndex, {}, is below 0; using 0 until it is saved "
                                            "again",
                                            index)));
    }
}

TEST_F(ResumeTest, TheCardsEndWhereTheRecordDoesWhateverItsCountSays) {
    // Card 1 is missing, so reading stops after card 0 and card 2 is ignored. The count promises
    // far more and must not be trusted as a loop limit.
    Boot({{"Resume", 1},
          {"Resume_Wave", 1},
          {"Resume_CharacterLife", 1.f},
          {"Resume_Card_Count", kIntMax},
          {"Resume_Card_0", "attack-speed"},
          {"Resume_Card_2", "attack-speed"}});
    AcceptResume();
    EXPECT_EQ(CardManager::Instance()->GetPickedCardCount(), 1);
}

TEST_F(ResumeTest, APieceInHandIsRecordedWhereItWasTakenFrom) {
    StartRun();
    Hold(Place("Plus2Bullets", {1, 2}), {540, 500});
    // The comma runs KillEnemies on each poll and then yields the test of the wave, so the wave is
    // won while the piece is still held.
    ASSERT_TRUE(m_Game->WaitUntil([] { return KillEnemies(), Game().GetWaveIndex() == 1; }, 10));
    // One more frame before the files are copied, with the piece still in hand.
    m_Game->Step();
    Kill();
    AcceptResume();
    EXPECT_THAT(Pieces(), ElementsAre("Plus2Bullets turn 0 level 0 at 1,2"));
}

TEST_F(ResumeTest, MergeLevelsComeBackAndRotationsOnlyWhilePiecesCanTurn) {
    ResumeFrom({"", "Duo|1|2"}, {"Duo|1|1|5|0"},
               R"({"NewGridSystem": {"enableSystem": true}, "RotationSystem": {"enableSystem": true}})");
    EXPECT_THAT(Pieces(), ElementsAre("Duo turn 1 level 1 at 5,0", "Duo turn 1 level 2 at reserve 1"));
    // The turned piece covers a second cell, so its turn is restored on the board and not only as
    // a number.
    EXPECT_EQ(KeyAt({5, 1}), "Duo");

    // Here pieces cannot turn, so the saved turn of 1 comes back as 0. The second piece has the
    // largest int as its merge level and is refused, which is the one error expected.
    ResumeFrom({}, {"Duo|1|1|0|0", "Duo|0|2147483647|0|2"}, kNewRules);
    EXPECT_THAT(m_Game->TakeErrors(), SizeIs(1));
    EXPECT_THAT(Pieces(), ElementsAre("Duo turn 0 level 1 at 0,0"));
}

TEST_F(ResumeTest, APieceThatCannotBeRestoredIsSkippedWithAnError) {
    // Two reserve records fail, one for its unknown key and one for a missing field. On the grid
    // four fail: two at places that cannot take their piece, 1,0 and 5,0, one with a column far
    // off the board and one whose level is no number. That makes 6 errors. A merge level of -1 is
    // accepted.
    ResumeFrom({"Nothing|0|0", "Plus1Bullets|0", "CoinBlock|0|-1"},
               {"Plus2Bullets|0|0|0|0", "Plus1Bullets|0|0|1|0", "Plus2Bullets|0|0|5|0", "Plus1Bullets|0|0|2000000000|1",
                "Plus1Bullets|0|x|3|3", "Plus1Bullets|0|0|2|2"});
    EXPECT_THAT(m_Game->TakeErrors(), SizeIs(6));
    EXPECT_THAT(Pieces(), ElementsAre("CoinBlock turn 0 level -1 at reserve 2", "Plus1Bullets turn 0 level 0 at 2,2",
                                      "Plus2Bullets turn 0 level 0 at 0,0"));
}

}  // namespace
}  // namespace brindlemar
