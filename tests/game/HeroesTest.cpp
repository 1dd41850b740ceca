/*
 * Covers the heroes from the menu into the fight: unlocking, levels, skills and decks are handled
 * through the hero tab or the managers, and a run then shows their effect on weapon stats and
 * picked cards. Fighter and WeaponStat need a run with a hero in it, whereas the tab helpers need
 * the menu. Later tests feed in rewards, resumed runs and saves that do not fit the content, and
 * the last one goes through each skill of every hero.
 */
#include "battle/hero/CombatUnit_Character.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/content/Content.h"
#include "foundation/data/cards/CardData.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/data/heroes/CharacterSkillData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/heroes/CharacterManager.h"
#include "meta/heroes/SkillSet.h"
#include "run/GameManager.h"
#include "run/cards/CardManager.h"
#include "support/Blessings.h"
#include "support/GameTest.h"
#include "ui/cards/CardUI.h"
#include "ui/heroes/CharacterDeckPopup.h"

namespace brindlemar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using enum GameCurrencyType;
using enum CharacterManager::CategoryType;

constexpr std::string_view kHero = "CharacterUI.OnHighlightButton";
constexpr std::string_view kUpgrade = "PanelUI_Character.OnUpgradeButton";
constexpr std::string_view kSkills = "PanelUI_Character.OnSkillButton";
constexpr std::string_view kCategory = "CharacterCategoryUI.OnButtonTap";
constexpr std::string_view kSkill = "CharacterSkillUI.OnButtonTap";
constexpr std::string_view kBuySkill = "CharacterSkillPopup.OnSkillBuyButton";
constexpr std::string_view kCloseSkills = "CharacterSkillPopup.OnCloseButton";

CharacterManager& Heroes() {
    return *CharacterManager::Instance();
}

CombatUnit_Character& Fighter() {
    return *GameManager::Instance()->GetCharacter();
}

/// Without the blessing.
float WeaponStat(std::string_view stat) {
    // Reads the first weapon only. Of the stats, Damage alone carries the blessing, so only it is
    // divided.
    return Fighter().GetWeapons().front()->GetStat(stat) / (stat == "Damage" ? DamageBlessing() : 1);
}

std::vector<std::string> PickedCards() {
    std::vector<std::string> keys;
    for (const PickedCard& card : CardManager::Instance()->GetPickedCards()) keys.push_back(card.m_CardKey);
    return keys;
}

class HeroesTest : public GameTest {
protected:
    void OpenTabWith(const Saved& saved, std::string remoteConfig = {}) {
        Boot(saved, std::move(remoteConfig));
        Tap("PreparationView.OnCharacterButton");
    }

    // Needs the skill popup open. The value of the category doubles as the index of its tab, so
    // the order of the enum and that of the tabs must agree.
    void BuySkill(CharacterManager::CategoryType category, int index) {
        Tap(kCategory, static_cast<int>(category));
        Tap(kSkill, index);
        Tap(kBuySkill);
    }

    void StartRun() {
        Tap("PreparationView.OnCombatButton");
        Tap("PanelUI_Combat.OnPlayButton");
    }

    // Reads the values in the order in which the popup holds its cards, then closes it, so it can
    // be called again.
    std::vector<CardValue> DeckValues() {
        Tap("PanelUI_Character.OnDeckButton");
        std::vector<CardValue> values;
        for (const CardUI* entry : CharacterDeckPopup::Instance()->Object().GetAllBelow<CardUI>()) {
            values.push_back(entry->GetCardData()->m_CardValue);
        }
        Tap("CharacterDeckPopup.OnCloseButton");
        return values;
    }
};

TEST_F(HeroesTest, AHeroIsUnlockedLevelledAndTaughtAndFightsWithAllOfItAfterARestart) {
    OpenTabWith({{"HardCurrency", 75}, {"HeroUnlockCard", 30}, {"HeroToken", 1000}, {"isolde_ShardCount", 21}});
    Tap(kHero, 2);
    // The third hero cannot be bought yet, although there would be gems enough for the second.
    EXPECT_THAT(Enabled(kUpgrade), ElementsAre(false));
    Tap(kHero, 1);
    EXPECT_EQ(Heroes().GetSelectedCharacter().m_Key, "bram");
    // 30 of the 100 cards are there, and the missing 70 are offered for 70 gems, which leaves 5 of
    // the 75.
    EXPECT_THAT(Texts(), IsSupersetOf({"30/100", "70"}));
    Tap(kUpgrade);
    Tap("InfoPopup.OnOkButton");
    EXPECT_EQ(Balance(Hard), 5);
    EXPECT_EQ(Balance(HeroUnlockCard), 0);

    for (int level = 0; level < 5; ++level) Tap(kUpgrade);
    EXPECT_THAT(Enabled(kUpgrade), ElementsAre(false));
    // Five levels used 20 of the 21 shards and 200 of the 1000 tokens; the next one needs 7
    // shards, so the button is off.
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 6", "1/7"}));
    EXPECT_EQ(Balance(HeroToken), 800);

    Tap(kSkills);
    BuySkill(Talent, 0);
    BuySkill(Talent, 1);
    // Goes back to the first of the two bought talents and on to the third without buying it. The
    // fight below expects SlowProba to be raised and DamageOnFrozen to stay at 0.
    Tap(kSkill, 0);
    Tap(kSkill, 2);
    BuySkill(StartingCard, 0);
    BuySkill(UpgradeAllHeroes, 0);
    BuySkill(UltimateCard, 1);
    EXPECT_FALSE(Offers(kBuySkill));
    EXPECT_EQ(Balance(HeroToken), 800 - 15 - 40 - 30 - 60 - 200);

    Restart();
    Tap("PanelUI_Combat.OnPlayButton");
    EXPECT_EQ(Fighter().GetData()->m_Key, "isolde");
    // 1.35 comes from level 6, against 1.05 at level 1, and 1.08 is the bought team bonus.
    EXPECT_FLOAT_EQ(WeaponStat("Damage"), 1.35f * 1.08f);
    EXPECT_FLOAT_EQ(WeaponStat("SlowProba"), 0.25f);
    EXPECT_EQ(WeaponStat("DamageOnFrozen"), 0);
    EXPECT_THAT(PickedCards(), ElementsAre("freeze"));
    // Buying an ultimate skill unlocks its own card and not that of the other.
    EXPECT_TRUE(CardManager::Instance()->IsCardUnlocked("shatter"));
    EXPECT_FALSE(CardManager::Instance()->IsCardUnlocked("blizzard"));
}

TEST_F(HeroesTest, SkillsNeedTheirLevelAndTheirPrice) {
    OpenTabWith({{"HeroToken", 59}, {"bram_Level", 2}});
    Tap(kSkills);
    Tap(kCategory, 2);
    // A level too low takes the buy button away, while a price too high, as with the second skill
    // below, leaves it there but disabled.
    EXPECT_FALSE(Offers(kBuySkill));
    Tap(kCategory, 1);
    EXPECT_THAT(Enabled(kBuySkill), ElementsAre(true));
    Tap(kSkill, 1);
    EXPECT_THAT(Enabled(kBuySkill), ElementsAre(false));
    Tap(kCloseSkills);
    StartRun();
    // Looking at skills without buying must not put a starting card into the run.
    EXPECT_THAT(PickedCards(), IsEmpty());
}

TEST_F(HeroesTest, TheTeamBonusesOfUnlockedHeroesAddUp) {
    OpenTabWith({{"Character_tuck_Unlock", 1},
                 {"Character_bram_UpgradeAllHeroes_Selected", "war-cry"},
                 {"Character_tuck_UpgradeAllHeroes_Selected", "war-cry"},
                 {"Character_vesper_UpgradeAllHeroes_Selected", "war-cry"}});
    StartRun();
    // Three heroes have chosen the bonus, but vesper is not unlocked, so it counts twice: 1.08
    // times 1.08.
    EXPECT_FLOAT_EQ(WeaponStat("Damage"), 1.08f * 1.08f);
}

TEST_F(HeroesTest, AResumedRunHoldsExactlyItsRecordedCards) {
    OpenTabWith({{"Character_bram_StartingCard_Selected", "start-crit-chance"}});
    StartRun();
    CardManager::Instance()->SelectCard(*Fighter().GetData()->GetCard("crit-chance"), false);
    CardManager::Instance()->SaveGame();
    // The run holds crit-chance twice, once from the starting skill and once selected. A resume
    // must neither add the starting card again nor follow a skill changed since, which the last
    // key tests.
    for (const char* startingSkill : {"start-crit-chance", "start-crit-chance", "start-shot-bonus"}) {
        SaveManager::Instance()->SetResume(true);
        SaveManager::Instance()->SetResumeCharacterLife(10);
        SaveManager::Instance()->SetSelectedCharacterSkill("bram", "StartingCard", startingSkill);
        Restart();
        Tap("ResumePopup.OnContinueButton");
        EXPECT_THAT(PickedCards(), ElementsAre("crit-chance", "crit-chance"));
        EXPECT_FLOAT_EQ(WeaponStat("CriticalProba"), 0.23f);
    }
}

TEST_F(HeroesTest, RewardsUnlockHeroesInOrderAndGoToThoseWhoCanUseThem) {
    OpenTabWith({{"bram_Level", 9}});
    // The only unlocked hero is at the top level, so there is nobody to upgrade.
    EXPECT_EQ(Heroes().GetRandomUpgradableCharacter(), std::nullopt);
    std::vector<std::string> unlocked;
    const auto heard = Heroes().onCharacterUnlocked.Subscribe([&](const std::string& key) { unlocked.push_back(key); });
    // Rewards unlock heroes one after another: isolde takes 100 and tuck 250, which leaves the 2
    // shown as 2/500 for vesper. The selection stays with bram.
    CurrencyManager::Instance()->EarnCurrency(HeroUnlockCard, 352, TrackingCurrencyPlacement::Cheat);
    Heroes().GiveHeroCards(7, "tuck");
    EXPECT_THAT(unlocked, ElementsAre("isolde", "tuck"));
    EXPECT_THAT(Texts(), IsSupersetOf({"2/500", "7/2"}));
    EXPECT_EQ(Heroes().GetSelectedCharacter().m_Key, "bram");
    EXPECT_EQ(Heroes().GetRandomBuyableCharacter(), "vesper");

    for (const char* key : {"bram", "isolde", "tuck"}) {
        const SkillSet talents(*Heroes().GetCharacter(key), Talent);
        for (const CharacterSkillData* skill : talents.All()) {
            // With one talent left among the unlocked heroes, the random offer has a single
            // possible result.
            if (skill->m_Key != "campfire") talents.Unlock(*skill);
        }
    }
    const auto offer = Heroes().GetRandomBuyableSkill(Talent).value();
    EXPECT_EQ(offer.heroKey + " " + offer.skillKey, "tuck campfire");

    // A skill of another hero and a hero that does not exist are both reported as errors, and the
    // game goes on.
    EXPECT_EQ(Heroes().GetSkillData("bram", "campfire"), nullptr);
    Heroes().GiveHeroCards(1, "nobody");
    EXPECT_THAT(m_Game->TakeErrors(), ElementsAre(HasSubstr("Can't find the character skill with key campfire"),
                                                  HasSubstr("Can't find the character with key nobody")));
}

TEST_F(HeroesTest, TheDeckListsTheRarestFirstAndWithoutSkillsHasNoUltimates) {
    OpenTabWith({});
    // Opened once before the reading that counts, so that cards piling up from one opening to the
    // next would show in the size.
    DeckValues();
    const auto values = DeckValues();
    EXPECT_EQ(values.size(), Heroes().GetSelectedCharacter().m_Cards.size());
    EXPECT_TRUE(std::ranges::is_sorted(values, std::greater()));

    OpenTabWith({}, R"({"CharacterSkills": {"enableSystem": false}})");
    // Without the skill system the best value left in the deck is HIGH.
    EXPECT_EQ(DeckValues().at(0), CardValue::HIGH);
    EXPECT_FALSE(Offers(kUpgrade));
    EXPECT_FALSE(Offers(kSkills));
    EXPECT_THAT(Texts(), Contains("100"));
}

TEST_F(HeroesTest, ASaveFromOtherContentIsBroughtIntoRange) {
    OpenTabWith({{"bram_Level", 99},
                 {"isolde_Level", -4},
                 {"HeroUnlockCard", 210},
                 {"Character_Selection", "nobody"},
                 {"Character_isolde_Talent_Selected", "gone"},
                 {"Character_isolde_StartingCard_Selected", "gone"},
                 {"Character_isolde_UltimateCard_Selected", "gone"}});
    // The saved 99 is cut to the highest level, at which no upgrade is offered.
    EXPECT_THAT(Texts(), Contains("Level 10"));
    EXPECT_FALSE(Offers(kUpgrade));

    Tap(kHero, 1);
    Tap(kUpgrade);
    Tap("InfoPopup.OnOkButton");
    // The price of 100 is taken from the 210 cards, and the hero starts at level 1 in spite of the
    // saved -4.
    EXPECT_EQ(Balance(HeroUnlockCard), 110);
    EXPECT_THAT(Texts(), Contains("Level 1"));
    // Opens the popup on selections whose skills do not exist. Neither this nor the run may report
    // an error; only the negative level does.
    Tap(kSkills);
    Tap(kCloseSkills);
    StartRun();
    EXPECT_FLOAT_EQ(WeaponStat("Damage"), 1.05f);
    EXPECT_THAT(PickedCards(), IsEmpty());
    // No content has a level below the first.
    EXPECT_THAT(m_Game->TakeErrors(), ElementsAre(HasSubstr("The saved isolde_Level, -4, is below 0; using 0")));
}

TEST_F(HeroesTest, EverySkillOfEveryHeroReadsWellAndApplies) {
    OpenTabWith({});
    // Skills without a card are applied to the hero of a running game, so a run has to be started
    // first.
    StartRun();
    for (const CharacterData* hero : Content::Current().LoadFolder<CharacterData>("Characters")) {
        // A brace left in a text is a placeholder that was not filled in.
        EXPECT_THAT(hero->GetLocalizedUpgradeStr(), Not(HasSubstr("{")));
        for (const auto category : {Talent, StartingCard, UpgradeAllHeroes, UltimateCard}) {
            const SkillSet skills(*hero, category);
            EXPECT_GE(skills.All().size(), 3u);
            for (const CharacterSkillData* skill : skills.All()) {
                SCOPED_TRACE(skill->m_Key);
                EXPECT_THAT(skills.DescriptionOf(*skill), testing::AllOf(HasSubstr("<br>"), Not(HasSubstr("{"))));
                if (const CardData* card = skills.CardOf(*skill)) {
                    // Ultimate cards must be bought before they can appear, while the cards of
                    // other skills must not ask for that.
                    EXPECT_EQ(card->m_NeedUnlock, category == UltimateCard);
                } else {
                    // The cast to a reference throws if a skill neither has a card nor changes
                    // stats, so a third kind cannot slip through.
                    dynamic_cast<const CharacterStatSkillData&>(*skill).ApplyOnLaunch(Fighter());
                }
            }
        }
    }
}

}  // namespace
}  // namespace brindlemar
