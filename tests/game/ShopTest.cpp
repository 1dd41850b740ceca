#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "foundation/data/offers/DailyOfferData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/permacards/PermaCardManager.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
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

/// The clock starts at noon on the first of March.
class ShopTest : public testing::Test {
protected:
    struct Setup {
        int gems = 0;
        /// Without any, the shop draws its own.
        std::vector<std::string> offers;
        std::map<std::string, std::string> texts;
        std::string remoteConfig;
    };

    void TearDown() override { EXPECT_THAT(m_Game->TakeErrors(), testing::IsEmpty()); }

    void Boot(const Setup& setup) {
        m_Game.emplace(
            Playtest::Settings{.remoteConfig = setup.remoteConfig, .prepare = [&setup](Preferences& saved) {
                                   for (const char* flag : {"TutoTrigger", "TutoDone", "Feature_PermaCards_Unlock"})
                                       saved.SetInt(flag, 1);
                                   saved.SetInt(CurrencyManager::GetSaveKey(Hard), setup.gems);
                                   for (const auto& [key, text] : setup.texts) saved.SetString(key, text);
                                   for (int slot = 0; const std::string& key : setup.offers) {
                                       saved.SetString("DailyOffer_" + std::to_string(slot++), key);
                                       saved.SetString("DailyShopDateTime", "2026-03-02 00:00:00");
                                       saved.SetInt("DailyOffer_Unlocked", 1);
                                   }
                               }});
        OpenShop();
    }

    void OpenShop() {
        m_Game->Wait(0.4f);
        ASSERT_TRUE(m_Game->Tap("PreparationView.OnShopButton"));
    }

    void RestartAt(const char* now) {
        m_Game->SetClock(*LocalTime::Parse(now));
        m_Game->Restart();
        OpenShop();
    }

    /// How a tap on that button, and on whatever it opens, changes the gems.
    int GemsFrom(std::string_view handler, int index = 0) {
        const int before = Balance(Hard);
        EXPECT_TRUE(m_Game->Tap(handler, index)) << handler << index;
        const int change = Balance(Hard) - before;
        m_Game->Wait(0.4f);
        if (m_Game->Tap("InfoPopup.OnOkButton")) m_Game->Wait(0.4f);
        return change;
    }

    static int Balance(GameCurrencyType type) { return CurrencyManager::Instance()->GetCurrency(type); }
    static SaveManager& Save() { return *SaveManager::Instance(); }
    static bool TabHasBadge() { return PreparationView::Instance()->m_ShopButton->Object().Find("Badge")->IsActive(); }

    static std::vector<bool> Enabled(std::string_view handler) {
        std::vector<bool> enabled;
        for (const auto& button : Sight::Buttons()) {
            if (button.handler == handler) enabled.push_back(button.isEnabled);
        }
        return enabled;
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& seen : Sight::Texts()) texts.push_back(seen.text);
        return texts;
    }

    /// The offers with their heroes and skills.
    static std::string SavedOffers() {
        std::string saved;
        for (int slot = 0; const auto key = Save().GetDailyOffer(slot); ++slot) {
            saved += *key + Save().GetDailyOfferString(*key, "0").value_or("") +
                     Save().GetDailyOfferString(*key, "1").value_or("");
        }
        return saved;
    }

    std::optional<Playtest> m_Game;
};

TEST_F(ShopTest, CurrenciesAndHeroCardsArePaidAtFallingPricesAndTheLastOfferBringsNewOnes) {
    Boot({.gems = 100,
          .offers = {"free-gems", "tokens", "hero-cards", "random-hero-cards", "hero-unlock-cards"},
          .texts = {{"DailyOffer_hero-cards_0", "bram"}}});
    EXPECT_EQ(GemsFrom(kOffer, 0), 10);
    EXPECT_EQ(GemsFrom(kOffer, 1), -22);  // 22.5
    EXPECT_EQ(Balance(HeroToken), 20);
    EXPECT_THAT(Texts(), IsSupersetOf({"-20%", "36", "45"}));
    EXPECT_EQ(GemsFrom(kOffer, 2), -36);
    EXPECT_EQ(Save().GetShardableShardCount("bram"), 4);
    EXPECT_EQ(GemsFrom(kOffer, 3), -21);
    EXPECT_EQ(Save().GetShardableShardCount("bram"), 7);
    EXPECT_THAT(Enabled(kOffer), ElementsAre(false, false, false, false, true));

    EXPECT_EQ(GemsFrom(kOffer, 4), -21);
    EXPECT_EQ(Balance(HeroUnlockCard), 50);
    EXPECT_EQ(Enabled(kOffer).size(), 6u);
    EXPECT_THAT(Texts(), Not(Contains(testing::AnyOf("Sold", HasSubstr("%")))));
}

TEST_F(ShopTest, SkillsAndPermanentCardsArePaidAndKeepTheirSlotsBehindAnOfferThatIsGone) {
    Boot({.gems = 500,
          .offers = {"withdrawn", "talent", "ultimate", "permanent-cards", "tokens"},
          .texts = {{"DailyOffer_talent_0", "bram"},
                    {"DailyOffer_talent_1", "haggler"},
                    {"DailyOffer_ultimate_0", "bram"},
                    {"DailyOffer_ultimate_1", "ultimate-meteor"}}});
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
    EXPECT_THAT(Enabled(kOffer), ElementsAre(false, false, false, true));
}

TEST_F(ShopTest, AnOfferNeedsItsGemsAndSomethingLeftToGive) {
    Boot({.gems = 17,
          .offers = {"tokens", "hero-cards", "talent"},
          .texts = {{"DailyOffer_hero-cards_0", "isolde"},
                    {"DailyOffer_talent_0", "bram"},
                    {"DailyOffer_talent_1", "haggler"}}});
    EXPECT_THAT(Texts(), Contains("Sold").Times(1));
    EXPECT_THAT(Enabled(kOffer), ElementsAre(false, false, false));
    EXPECT_EQ(GemsFrom(kLadder), 5);
    EXPECT_THAT(Enabled(kOffer), ElementsAre(true, false, false));

    ASSERT_TRUE(m_Game->Tap("PreparationView.OnCharacterButton"));
    Save().UnlockCharacterSkill("bram", "Talent", "haggler");
    OpenShop();
    EXPECT_THAT(Texts(), Contains("Sold").Times(2));
}

TEST_F(ShopTest, TheOffersAndTheLadderLastUntilMidnightThroughRestarts) {
    Boot({.offers = {"free-gems", "tokens"}});
    const std::string firstDay = SavedOffers();
    EXPECT_EQ(GemsFrom(kOffer), 10);
    EXPECT_TRUE(TabHasBadge());
    EXPECT_EQ(GemsFrom(kLadder), 5);
    EXPECT_FALSE(TabHasBadge());

    RestartAt("2026-03-01 23:58:55");
    EXPECT_EQ(SavedOffers(), firstDay);
    EXPECT_FALSE(Enabled(kOffer).front());
    EXPECT_THAT(Texts(), Contains(HasSubstr("00:01:04")));
    for (const int gems : {10, 15, 20, 30}) EXPECT_EQ(GemsFrom(kLadder), gems);
    EXPECT_THAT(Enabled(kLadder), ElementsAre(false));

    m_Game->SetClock(*LocalTime::Parse("2026-03-02 00:00:01"));
    m_Game->Step();
    EXPECT_THAT(Texts(), Contains("Restocking after your next battle"));
    EXPECT_EQ(SavedOffers(), firstDay);

    RestartAt("2026-03-02 00:00:02");
    EXPECT_EQ(Enabled(kOffer).size(), 6u);
    EXPECT_TRUE(Enabled(kOffer).front());
    EXPECT_EQ(GemsFrom(kLadder), 5);
}

TEST_F(ShopTest, AnOfferPicksAHeroAndASkillThatCanBeBought) {
    Boot({});
    for (const char* skill : {"strong-arm", "haggler"}) Save().UnlockCharacterSkill("bram", "Talent", skill);
    for (const std::string key : {"talent", "hero-cards"}) {
        const auto& offer = Content::Current().Load<DailyOfferData>("Offers/" + key);
        offer.Clear();
        EXPECT_TRUE(offer.EvaluateValidation());
        offer.Pick();
        EXPECT_FALSE(offer.EvaluateValidation());
        EXPECT_EQ(Save().GetDailyOfferString(key, "0"), "bram");
    }
    EXPECT_EQ(Save().GetDailyOfferString("talent", "1"), "pocket-stones");
}

TEST_F(ShopTest, TheLadderAloneSurvivesAnUnreadableDateAndAClockThatJumps) {
    Boot({.texts = {{"DailyShopDateTime", "2/3/2026"}},
          .remoteConfig = R"({"CharacterSkills": {"enableSystem": false}})"});
    EXPECT_THAT(m_Game->TakeErrors(), ElementsAre("Can't parse datetime : 2/3/2026, reset shop here"));
    EXPECT_THAT(Enabled(kOffer), testing::IsEmpty());
    EXPECT_EQ(GemsFrom(kLadder), 5);

    for (const auto& [now, gems] :
         {std::pair{"2036-03-01 12:00:00", 5}, {"2026-03-01 12:00:00", 10}, {"2026-03-02 12:00:00", 5}}) {
        RestartAt(now);
        EXPECT_EQ(GemsFrom(kLadder), gems) << now;
    }
}

}  // namespace

}  // namespace brindlemar
