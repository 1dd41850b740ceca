/*
 * Follows currency from CurrencyManager to the places it shows up: saved balances, on-screen
 * counters, flying badges, listeners and analytics events. An amount earned with a flight enters
 * the balance at once, but its counter catches up only when the badge lands, so many tests compare
 * the two while frames pass. The currency screen is shown for every fixture test; the layer that
 * carries badges is hidden until a test shows it. Number formatting is tested apart, without the
 * fixture.
 */
#include <nlohmann/json.hpp>

#include "engine/math/Numbers.h"
#include "engine/widgets/Label.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "foundation/wallet/CurrencyStr.h"
#include "run/FSMManager.h"
#include "services/ZephraTavik.h"
#include "support/FoundationTest.h"
#include "ui/currency/BonusFeedbacksView.h"
#include "ui/currency/CurrencyLine.h"
#include "ui/currency/CurrencyView.h"

namespace brindlemar {
namespace {

using enum GameCurrencyType;
using Placement = TrackingCurrencyPlacement;
using testing::Contains;
using testing::ElementsAre;

class CurrencyManagerTest : public FoundationTest {
protected:
    // Analytics are set up before the managers load, with events going to a file in the temporary
    // folder. The screens load ahead of the managers, and the currency view is shown so that its
    // counters are live.
    CurrencyManagerTest() {
        ZephraTavik::Initialize({.analyticsFile = m_Folder.Path() / "events", .remoteConfigFile = {}});
        Load({"screens/currency", "screens/bonus-feedbacks", "managers/save", "managers/currency"});
        m_Wallet = CurrencyManager::Instance();
        CurrencyView::Instance()->Show();
    }

    // Reads the label as the player would see it, so the result is formatted text such as "1.7K"
    // or "Max" and may lag behind the balance.
    static std::string Counter(std::string_view name) {
        return Scenes::Root().Find(name)->Find("Amount")->Get<Label>()->Text();
    }

    static std::vector<std::string> ShownCounters() {
        std::vector<std::string> names;
        for (const CurrencyCounter* counter : Scenes::Root().GetAllBelow<CurrencyCounter>()) {
            // Counters of hidden currencies stay in the scene, so only live ones count as shown.
            // Names come in scene order, which the tests rely on.
            if (counter->IsLive()) names.push_back(counter->Object().Name());
        }
        return names;
    }

    TemporaryFolder m_Folder;
    CurrencyManager* m_Wallet;
};

TEST(CurrencyStrTest, ShortensWithoutRoundingUp) {
    // Digits are cut, not rounded: 1050 gives 1K and 999999 gives 999.9K, so a player never sees
    // more than they own. Negative amounts aren't shortened, and only the very largest int reads
    // "Max".
    const std::pair<int, const char*> cases[] = {{-5000, "-5000"}, {999, "999"},          {1000, "1K"},
                                                 {1050, "1K"},     {1500, "1.5K"},        {999999, "999.9K"},
                                                 {1000000, "1M"},  {kIntMax - 1, "2.1B"}, {kIntMax, "Max"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(CurrencyStr::Format(amount), text);
}

/// Below a thousand, a figure is written out as any other number.
TEST(CurrencyStrTest, ShortensAFigureOfAThousandOrMoreAsFarAsAFloatGoes) {
    // Suffixes end at T; from 1e15 on the figure turns to exponent form, still cut, so 1.29e30
    // becomes 1.2e30.
    const std::pair<double, const char*> cases[] = {{1000, "1K"},        {364'500, "364.5K"},   {2'975'584, "2.9M"},
                                                    {3e12, "3T"},        {999.99e12, "999.9T"}, {1e15, "1e15"},
                                                    {1.29e30, "1.2e30"}, {3.4e38, "3.4e38"}};
    for (const auto& [figure, text] : cases) EXPECT_EQ(CurrencyStr::FormatFigure(figure), text) << figure;
}

TEST_F(CurrencyManagerTest, BalancesKeepTheirKeysAndHoldTheTrueSumWithinTheIntegerRange) {
    const std::pair<GameCurrencyType, const char*> keys[] = {{Soft, "SoftCurrency"},
                                                             {Hard, "HardCurrency"},
                                                             {HeroToken, "HeroToken"},
                                                             {HeroUnlockCard, "HeroUnlockCard"},
                                                             {CardChoiceToken, "CardChoiceToken"},
                                                             {EvolveToken, ""}};
    // Only a cheat pays a negative amount; a balance that it leaves below zero is read back as none.
    for (const auto& [type, key] : keys) {
        m_Wallet->EarnCurrency(type, -5, Placement::Cheat);
        // The raw -5 is really stored, while GetCurrency reads it as 0 and complains.
        EXPECT_EQ(m_Platform.GetPreferences().GetInt(key), -5) << key;
        EXPECT_EQ(m_Wallet->GetCurrency(type), 0) << key;
        EXPECT_THAT(TakeComplaints(),
                    Contains(fmt::format("The saved {}, -5, is below 0; using 0 until it is saved again", key)));
    }
    // One saved currency and one that lasts only for the run must both stop at the top: kIntMax -
    // 2 + 10 would overflow an int.
    for (const GameCurrencyType type : {Soft, InLevel}) {
        m_Wallet->EarnCurrency(type, kIntMax - 2, Placement::Cheat);
        m_Wallet->EarnCurrency(type, 10, Placement::Cheat);
        EXPECT_EQ(Counter(EnumName(type)), "Max");
    }
    // A float can't hold 2147483640 exactly, so a balance passed through one would drift. Adding
    // 10 passes the limit by 3 and must stop at 2147483647.
    SaveManager::Instance()->SetCurrency("HardCurrency", 2147483640);
    m_Wallet->EarnCurrency(Hard, 10, Placement::Cheat);
    EXPECT_EQ(m_Platform.GetPreferences().GetInt("HardCurrency"), 2147483647);
    EXPECT_EQ(Counter("Hard"), "Max");
    // InLevel stands at kIntMax, so the first amount brings it to -1 and the second would pass the
    // lower end and stops at kIntMin, where the third leaves it. Unlike a saved balance, it may
    // read as negative.
    for (const int amount : {kIntMin, kIntMin, -10}) m_Wallet->EarnCurrency(InLevel, amount, Placement::Cheat);
    EXPECT_EQ(m_Wallet->GetCurrency(InLevel), kIntMin);
    m_Wallet->EarnCurrency(HeroToken, kIntMin, Placement::Cheat);
    EXPECT_EQ(m_Platform.GetPreferences().GetInt("HeroToken"), kIntMin);
    // Takes away the complaints that the negative balances caused; their wording was checked
    // above.
    TakeComplaints();
}

TEST_F(CurrencyManagerTest, ListenersHearOfAGainAfterTheCounterAndOfALossBeforeIt) {
    // Declared before the subscription, so it outlives the callback that writes into it.
    std::vector<std::string> seen;
    const Subscription watch = m_Wallet->onCurrencyChanged.Subscribe([&](auto) { seen.push_back(Counter("Soft")); });
    m_Wallet->EarnCurrency(Soft, 80, Placement::Cheat);
    m_Wallet->SpendCurrency(Soft, 30, Placement::Cheat);
    m_Wallet->ResetCurrency(Soft);
    m_Wallet->ResetCurrency(Soft);
    // The gain is announced with 80 already on the counter. The spend is announced while it still
    // shows 80, and the drop to 50 is first seen by the reset that follows.
    EXPECT_THAT(seen, ElementsAre("80", "80", "50", "0", "0"));
}

TEST_F(CurrencyManagerTest, OnlyStoredCurrenciesAreReported) {
    SaveManager::Instance()->SetWorld(1);
    SaveManager::Instance()->SetLevel(4);
    // Written straight to the save, so that no earning is reported and the reset's event stands
    // alone.
    SaveManager::Instance()->SetCurrency("SoftCurrency", 50);
    m_Wallet->EarnCurrency(InLevel, 9, Placement::Enemy_Killed);
    m_Wallet->ResetCurrency(Soft);
    // The engine is shut down before the events file is read, and no manager is used after this.
    m_Engine.reset();

    // The parser accepts a single JSON value, so a second event, such as one for the InLevel gain,
    // would make this throw.
    const auto event = nlohmann::json::parse(m_Folder.Read("events"));
    // The level text counts from 1: the untouched timeline 0, world 1 and level 4 become 1-2-5.
    const auto expected = R"({"item": {"name": "Soft", "type": "soft_currency"}, "nbUnits": 50, "level": "1-2-5",
        "transactionType": "Out", "balance": 0, "placement": 28, "placementId": "Reset"})"_json;
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(event.at(key), value);
}

TEST_F(CurrencyManagerTest, ARunPaysTheStartBonusOnceAndSwapsTheCounters) {
    SaveManager::Instance()->SetStartILC(40);
    // Raising the phase event by hand drives the listeners without playing a run.
    FSMManager::onGamePhaseChanged.Raise(GamePhase::PREPARATION, GamePhase::PREPARATION);
    EXPECT_THAT(ShownCounters(), ElementsAre("Soft", "Hard", "CardChoiceToken"));
    FSMManager::onGamePhaseChanged.Raise(GamePhase::PREPARATION, GamePhase::GAME);
    FSMManager::onGamePhaseChanged.Raise(GamePhase::GAME, GamePhase::SUCCESS);
    EXPECT_THAT(ShownCounters(), ElementsAre("InLevel", "Soft", "CardChoiceToken"));
    // Two further phase changes still leave 40, not 80, because the saved bonus goes back to 0
    // once paid.
    EXPECT_EQ(m_Wallet->GetCurrency(InLevel), 40);
    EXPECT_EQ(SaveManager::Instance()->GetStartILC(), 0);
}

TEST_F(CurrencyManagerTest, ARewardFliesToItsCounterEvenWhilePausedButOnlyOnAVisibleLayer) {
    // With its layer hidden the reward makes no badge.
    m_Wallet->EarnCurrency(Hard, 5, RewardFlight::FromCenter(), Placement::Cheat);
    EXPECT_THAT(Scenes::Root().GetAllBelow<CurrencyLine>(), ElementsAre());

    BonusFeedbacksView::Instance()->Show();
    // A time scale of 0 stands for the pause; the flight has to go on regardless.
    Time::SetScale(0);
    m_Wallet->EarnCurrency(Hard, 5, RewardFlight::FromCenter(), Placement::Cheat);
    // The handle turns empty when the badge is destroyed, which is how the loop below learns of
    // the landing.
    const Handle<SceneObject> badge = &Scenes::Root().GetAllBelow<CurrencyLine>().at(0)->Object();
    Vec2 lastSeen = badge->Position();
    EXPECT_LT(glm::distance(lastSeen, Vec2(540, 960)), 5);
    // The position is noted before each frame, so lastSeen ends as the last place before the badge
    // vanished. The limit of 120 keeps a stuck badge from hanging the test.
    for (int frame = 0; badge && frame < 120; ++frame, Frames(1)) lastSeen = badge->Position();
    EXPECT_FALSE(badge);
    // The icon's position is a fraction of the viewport and must be scaled to compare with the
    // badge's.
    EXPECT_LT(glm::distance(lastSeen, CurrencyView::Instance()->GetHCIconScreenPos() * Viewport::Size()), 1);
    EXPECT_GT(lastSeen.y, 1800);
}

TEST_F(CurrencyManagerTest, AFlyingRewardWritesItsAmountAsTheCounterDoes) {
    BonusFeedbacksView::Instance()->Show();
    m_Wallet->EarnCurrency(Soft, 1718, RewardFlight::FromCenter(), Placement::Cheat);
    const CurrencyLine& badge = *Scenes::Root().GetAllBelow<CurrencyLine>().at(0);
    EXPECT_EQ(badge.Object().Find("Count")->Get<Label>()->Text(), "1.7K");
}

// A counter that showed the new total at once would have the badge fly over its own sum; one that jumped to it would
// leave the player to work out what was added.
TEST_F(CurrencyManagerTest, ACounterCountsUpAsEachAmountLandsAndASpendLandsThemAll) {
    BonusFeedbacksView::Instance()->Show();
    m_Wallet->EarnCurrency(Soft, 200, Placement::Cheat);
    // A gain has two stages, the badge's flight and then the counter's run, and waiting for only
    // one would stop too early.
    const auto isMoving = [this] { return BonusFeedbacksView::Instance()->IsBusy() || m_Wallet->IsCountingUp(); };
    std::vector<int> shown;
    const auto note = [&] {
        // Works because all totals here stay below 1000; a shortened "1.2K" would parse as 1.
        const int amount = std::stoi(Counter("Soft"));
        if (shown.empty() || shown.back() != amount) shown.push_back(amount);
    };
    m_Wallet->EarnCurrency(Soft, 56, RewardFlight::FromCenter(), Placement::Cheat);
    m_Wallet->EarnCurrency(Soft, 2, RewardFlight::FromScreen({300, 1500}), Placement::Cheat);
    for (int frame = 0; isMoving() && frame < 600; ++frame, Frames(1)) note();
    note();
    EXPECT_EQ(shown.front(), 200);
    EXPECT_EQ(shown.back(), 258);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    // At least five figures strictly between 200 and 256 show that the counter ran up and did not
    // jump when the first badge landed.
    EXPECT_GE(std::ranges::count_if(shown, [](int amount) { return amount > 200 && amount < 256; }), 5);

    m_Wallet->EarnCurrency(Soft, 100, RewardFlight::FromCenter(), Placement::Cheat);
    // The balance is already 358, but the counter waits for the badge.
    EXPECT_EQ(Counter("Soft"), "258");
    for (int frame = 0; BonusFeedbacksView::Instance()->IsBusy() && frame < 600; ++frame) Frames(1);
    Frames(3);
    ASSERT_TRUE(m_Wallet->IsCountingUp());
    EXPECT_LT(std::stoi(Counter("Soft")), 358);
    m_Wallet->SpendCurrency(Soft, 300, Placement::Cheat);
    // A spend first settles the unfinished count: 358 - 300 = 58.
    EXPECT_EQ(Counter("Soft"), "58");
    m_Wallet->EarnCurrency(Soft, 40, RewardFlight::FromCenter(), Placement::Cheat);
    m_Wallet->SpendCurrency(Soft, 8, Placement::Cheat);
    // Here the 40 is still in flight when the spend comes, and it is settled too: 58 + 40 - 8 =
    // 90. The wait that follows makes sure the landing badge doesn't add it again.
    EXPECT_EQ(Counter("Soft"), "90");
    for (int frame = 0; isMoving() && frame < 600; ++frame) Frames(1);
    EXPECT_EQ(Counter("Soft"), "90");
}

TEST_F(CurrencyManagerTest, ABadgeShowsOnceItSetsOffAndOneThatWaitsForTheLandingFliesAlone) {
    const BonusFeedbacksView& layer = *BonusFeedbacksView::Instance();
    BonusFeedbacksView::Instance()->Show();
    for (const float x : {300.f, 700.f}) {
        m_Wallet->EarnCurrency(Soft, 5, RewardFlight::FromScreen({x, 1500}), Placement::Cheat);
    }
    m_Wallet->EarnCurrency(Hard, 7, RewardFlight::FromCenter().AfterLanding(), Placement::Cheat);
    const std::vector<CurrencyLine*> made = Scenes::Root().GetAllBelow<CurrencyLine>();
    ASSERT_EQ(made.size(), 3);
    // Badges come in the order they were made, so the last is the one told to wait. Handles are
    // needed because badges are destroyed during the loop.
    const std::vector<Handle<CurrencyLine>> earlier(made.begin(), made.end() - 1);
    const Handle<CurrencyLine> last = made.back();
    EXPECT_TRUE(earlier[0]->IsLive());
    // The second badge exists but stays hidden until its own start, so it doesn't hang still on
    // the screen.
    EXPECT_FALSE(earlier[1]->IsLive());
    EXPECT_FALSE(last->IsLive());

    bool hasLastFlown = false;
    for (int frame = 0; layer.IsBusy() && frame < 300; ++frame, Frames(1)) {
        if (!last || !last->IsLive()) continue;
        hasLastFlown = true;
        // Once the waiting badge is visible, both earlier ones must be gone.
        EXPECT_FALSE(std::ranges::any_of(earlier, [](const Handle<CurrencyLine>& badge) { return badge; }));
    }
    // Without this the test would pass even if the last badge never appeared, as the check in the
    // loop would then never run.
    EXPECT_TRUE(hasLastFlown);
    EXPECT_FALSE(layer.IsBusy());
}

}  // namespace
}  // namespace brindlemar
