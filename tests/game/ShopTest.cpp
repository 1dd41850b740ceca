/*
 * Runs the shop of daily offers and the ladder of free gems through purchases, restarts and
 * changes of date. A test describes its start in a Setup, which is turned into saved values before
 * the boot; then it taps buttons and compares the change in gems, the saved offers and the buttons
 * still enabled. Time comes from a clock that the tests set, and most changes of day need a
 * restart before the shop takes notice. Button indexes count the offers on show, which need not
 * match the saved slots.
 */
#include "engine/content/Content.h"
#include "engine/content/Names.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/data/offers/DailyOfferData.h"
#include "foundation/save/SaveManager.h"
#include "meta/heroes/CharacterManager.h"
#include "meta/permacards/PermaCardManager.h"
#include "support/GameTest.h"
#include "ui/menu/PanelButtonUI.h"
#include "ui/menu/PreparationView.h"

namespace brindlemar {
namespace {

using enum GameCurrencyType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr std::string_view kOffer = "DailyOffer_UI.OnButtonTap";
constexpr std::string_view kLadder = "EvolutiveHC_UI.OnButtonTap";

class ShopTest : public GameTest {
protected:
    struct Setup {
        int gems = 0;
        /// Without any, the shop draws its own.
        std::vector<std::string> offers;
        Saved saved;
        std::string remoteConfig;
    };

    void OpenShopWith(Setup setup) {
        Saved& saved = setup.saved;
        // insert() leaves keys that are already there alone, so a test can override these
        // defaults, as the one that locks the permanent cards does.
        saved.insert({{"Feature_PermaCards_Unlock", 1}, {"HardCurrency", setup.gems}});
        for (int slot = 0; const std::string& key : setup.offers) {
            saved["DailyOffer_" + std::to_string(slot++)] = key;
            // Fixed offers need a date on which they end, or the shop would not keep them. This
            // one is the midnight after the day on which the tests start.
            saved.insert({{"DailyShopDateTime", "2026-03-02 00:00:00"}, {"DailyOffer_Unlocked", 1}});
        }
        Boot(saved, setup.remoteConfig);
        OpenShop();
    }

    void OpenShop() { Tap("PreparationView.OnShopButton"); }

    void RestartAt(std::string_view now) {
        // The clock is set first, so that the new start already reads the new time.
        SetClock(now);
        Restart();
        OpenShop();
    }

    /// How a tap on that button, and on whatever it opens, changes the gems.
    int GemsFrom(std::string_view handler, int index = 0) {
        const int before = Balance(Hard);
        EXPECT_TRUE(m_Game->Tap(handler, index)) << handler << index;
        const int change = Balance(Hard) - before;
        m_Game->Wait(0.4f);
        AcknowledgePopups();
        return change;
    }

    static SaveManager& Save() { return *SaveManager::Instance(); }
    static bool TabHasBadge() { return PreparationView::Instance()->m_ShopButton->Object().Find("Badge")->IsActive(); }

    /// The offers with their heroes and skills.
    static std::string SavedOffers() {
        std::string saved;
        // Slots are read from 0 until the first one without an offer. Missing heroes or skills add
        // nothing, and the result serves only to be compared with another one.
        for (int slot = 0; const auto key = Save().GetDailyOffer(slot); ++slot) {
            saved += *key + Save().GetDailyOfferString(*key, "0").value_or("") +
                     Save().GetDailyOfferString(*key, "1").value_or("");
        }
        return saved;
    }
};

TEST_F(ShopTest, CurrenciesAndHeroCardsArePaidAtFallingPricesAndTheLastOfferBringsNewOnes) {
    OpenShopWith({.gems = 100,
                  .offers = {"free-gems", "tokens", "hero-cards", "random-hero-cards", "hero-unlock-cards"},
                  .saved = {{"DailyOffer_hero-cards_0", "bram"}}});
    // The gems last to the end: 100 + 10 - 22 - 36 - 21 - 21 leaves 10.
    EXPECT_EQ(GemsFrom(kOffer, 0), 10);
    EXPECT_EQ(GemsFrom(kOffer, 1), -22);  // 22.5
    EXPECT_EQ(Balance(HeroToken), 20);
    // The price before the discount stays in sight: 45 less 20% is 36.
    EXPECT_THAT(Texts(), IsSupersetOf({"-20%", "36", "45"}));
    EXPECT_EQ(GemsFrom(kOffer, 2), -36);
    EXPECT_EQ(Save().GetShardableShardCount("bram"), 4);
    EXPECT_EQ(GemsFrom(kOffer, 3), -21);
    // The random cards went to the same hero, 3 on top of the 4 just bought.
    EXPECT_EQ(Save().GetShardableShardCount("bram"), 7);
    EXPECT_THAT(Enabled(kOffer), ElementsAre(false, false, false, false, true));

    EXPECT_EQ(GemsFrom(kOffer, 4), -21);
    EXPECT_EQ(Balance(HeroUnlockCard), 50);
    // Buying the last open offer replaces the whole set with six new ones. Neither a sold mark nor
    // a discount may be carried over.
    EXPECT_EQ(Enabled(kOffer).size(), 6u);
    EXPECT_THAT(Texts(), Not(Contains(testing::AnyOf("Sold", HasSubstr("%")))));
}

TEST_F(ShopTest, APlayerWhoHasEverythingGetsTheFreeGemsOnceADay) {
    OpenShopWith({.saved = {{"Feature_PermaCards_Unlock", 0}}});
    // With each hero at the last level and each skill owned, the offers that depend on them have
    // nothing to give.
    for (const CharacterData* hero : Content::Current().LoadFolder<CharacterData>("Characters")) {
        hero->Unlock();
        hero->SetLevel(hero->GetMaxLevel() - 1);
    }
    using enum CharacterManager::CategoryType;
    for (const auto category : {Talent, StartingCard, UpgradeAllHeroes, UltimateCard}) {
        // The skill must be unlocked in the body, since the loop ends only when no buyable one is
        // left.
        while (const auto skill = CharacterManager::Instance()->GetRandomBuyableSkill(category))
            Save().UnlockCharacterSkill(skill->heroKey, EnumName(category), skill->skillKey);
    }

    // Each day is entered twice: the first start hands out the gems, and the second must find them
    // already taken.
    for (const char* day : {"2026-03-02 12:00:00", "2026-03-03 12:00:00"}) {
        RestartAt(day);
        EXPECT_EQ(GemsFrom(kOffer), 10);
        EXPECT_THAT(Enabled(kOffer), ElementsAre(false));
        RestartAt(day);
        EXPECT_THAT(Enabled(kOffer), ElementsAre(false));
    }
}

TEST_F(ShopTest, SkillsAndPermanentCardsArePaidAndKeepTheirSlotsBehindAnOfferThatIsGone) {
    OpenShopWith({.gems = 500,
                  .offers = {"withdrawn", "talent", "ultimate", "permanent-cards", "tokens"},
                  .saved = {{"DailyOffer_talent_0", "bram"},
                            {"DailyOffer_talent_1", "haggler"},
                            {"DailyOffer_ultimate_0", "bram"},
                            {"DailyOffer_ultimate_1", "ultimate-meteor"}}});
    // The first slot holds an offer that is not shown, so button 0 belongs to saved slot 1. The
    // purchase has to be noted under the slot, not under the button.
    EXPECT_EQ(GemsFrom(kOffer, 0), -40);
    EXPECT_TRUE(Save().IsCharacterSkillUnlocked("bram", "Talent", "haggler"));
    EXPECT_TRUE(Save().IsDailyOfferValidated(1));
    EXPECT_EQ(GemsFrom(kOffer, 1), -135);
    EXPECT_TRUE(Save().IsCharacterSkillUnlocked("bram", "UltimateCard", "ultimate-meteor"));

    const int locked = PermaCardManager::Instance()->GetLockedCount();
    EXPECT_EQ(GemsFrom(kOffer, 2), -40);
    m_Game->Wait(4);
    ASSERT_TRUE(m_Game->Tap("PermaCardUnlockView.OnClaimButton"));
    EXPECT_LT(PermaCardManager::Instance()->GetLockedCount(), locked);

    RestartAt("2026-03-01 13:00:00");
    // Still the same day, so the three purchases stay sold and the untouched tokens can be bought.
    EXPECT_THAT(Enabled(kOffer), ElementsAre(false, false, false, true));
}

TEST_F(ShopTest, AnOfferNeedsItsGemsAndSomethingLeftToGive) {
    OpenShopWith({.gems = 17,
                  .offers = {"tokens", "hero-cards", "talent"},
                  .saved = {{"DailyOffer_hero-cards_0", "isolde"},
                            {"DailyOffer_talent_0", "bram"},
                            {"DailyOffer_talent_1", "haggler"}}});
    // All three buttons are disabled, but for different reasons: one offer has nothing to give,
    // while the other two merely cost more than 17 gems.
    EXPECT_THAT(Texts(), Contains("Sold").Times(1));
    EXPECT_THAT(Enabled(kOffer), ElementsAre(false, false, false));
    EXPECT_EQ(GemsFrom(kLadder), 5);
    // With 5 more gems the balance is 22, exactly the price of the tokens and too little for the
    // talent at 40.
    EXPECT_THAT(Enabled(kOffer), ElementsAre(true, false, false));

    Tap("PreparationView.OnCharacterButton");
    Save().UnlockCharacterSkill("bram", "Talent", "haggler");
    // Coming back to the tab is enough for the shop to see that the talent is now owned; no
    // restart is needed.
    OpenShop();
    EXPECT_THAT(Texts(), Contains("Sold").Times(2));
}

TEST_F(ShopTest, TheOffersAndTheLadderLastUntilMidnightThroughRestarts) {
    OpenShopWith({.offers = {"free-gems", "tokens"}});
    const std::string firstDay = SavedOffers();
    EXPECT_EQ(GemsFrom(kOffer), 10);
    // The badge stays while either gift is waiting: the offer's gems are taken, but the ladder's
    // first step is still free.
    EXPECT_TRUE(TabHasBadge());
    EXPECT_EQ(GemsFrom(kLadder), 5);
    EXPECT_FALSE(TabHasBadge());

    RestartAt("2026-03-01 23:58:55");
    EXPECT_EQ(SavedOffers(), firstDay);
    EXPECT_FALSE(Enabled(kOffer).front());
    // Midnight is 65 seconds after the time set, and the clock has moved on a little since then.
    EXPECT_THAT(Texts(), Contains(HasSubstr("00:01:04")));
    // The first step was taken before the restart, so the ladder goes on at 10, and after 30 it
    // has no step left.
    for (const int gems : {10, 15, 20, 30}) EXPECT_EQ(GemsFrom(kLadder), gems);
    EXPECT_THAT(Enabled(kLadder), ElementsAre(false));

    SetClock("2026-03-02 00:00:01");
    EXPECT_THAT(Texts(), Contains("Restocking after your next battle"));
    // Passing midnight with the game open must not swap the offers under the player's eyes.
    EXPECT_EQ(SavedOffers(), firstDay);

    RestartAt("2026-03-02 00:00:02");
    EXPECT_EQ(Enabled(kOffer).size(), 6u);
    EXPECT_TRUE(Enabled(kOffer).front());
    EXPECT_EQ(GemsFrom(kLadder), 5);
}

TEST_F(ShopTest, AnOfferPicksAHeroAndASkillThatCanBeBought) {
    OpenShopWith({});
    // With these two talents owned, pocket-stones is the one the offer has to pick.
    for (const char* skill : {"strong-arm", "haggler"}) Save().UnlockCharacterSkill("bram", "Talent", skill);
    for (const std::string key : {"talent", "hero-cards"}) {
        const auto& offer = Content::Current().Load<DailyOfferData>("Offers/" + key);
        offer.Clear();
        // True stands for an offer with nothing to sell: so it is once cleared, and no longer so
        // after a pick.
        EXPECT_TRUE(offer.EvaluateValidation());
        offer.Pick();
        EXPECT_FALSE(offer.EvaluateValidation());
        EXPECT_EQ(Save().GetDailyOfferString(key, "0"), "bram");
    }
    EXPECT_EQ(Save().GetDailyOfferString("talent", "1"), "pocket-stones");
}

TEST_F(ShopTest, TheLadderAloneSurvivesAnUnreadableDateAndAClockThatJumps) {
    OpenShopWith({.saved = {{"DailyShopDateTime", "2/3/2026"}},
                  .remoteConfig = R"({"CharacterSkills": {"enableSystem": false}})"});
    EXPECT_THAT(m_Game->TakeErrors(), ElementsAre("Can't parse datetime : 2/3/2026, reset shop here"));
    // Switching the skills off removes the daily offers altogether, which leaves the ladder to be
    // checked alone.
    EXPECT_THAT(Enabled(kOffer), testing::IsEmpty());
    EXPECT_EQ(GemsFrom(kLadder), 5);

    // The jump to 2036 starts a new day at 5. Back in 2026 the ladder goes on at 10, and the next
    // day there starts it again, so the far date does not hold it for ten years.
    for (const auto& [now, gems] :
         {std::pair{"2036-03-01 12:00:00", 5}, {"2026-03-01 12:00:00", 10}, {"2026-03-02 12:00:00", 5}}) {
        RestartAt(now);
        EXPECT_EQ(GemsFrom(kLadder), gems) << now;
    }
}

}  // namespace

}  // namespace brindlemar
