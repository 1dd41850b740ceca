/*
 * Checks the upgrade page of the menu: what its buttons charge, when they can be tapped, how
 * prices and previews are written, and that the levels bought reach both the save and the hero of
 * a run. Tests boot with a chosen purse and saved levels, open the tab, and then compare the
 * labels on show with the upgrade manager or with the battle. All the upgrade buttons share one
 * handler, so a button is picked by its position: the three weapons first, then life.
 */
#include "battle/hero/CombatUnit_Character.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "engine/text/ShapedText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Theme.h"
#include "foundation/stats/StatTexts.h"
#include "foundation/wallet/CurrencyStr.h"
#include "meta/upgrades/UpgradeManager.h"
#include "run/GameManager.h"
#include "support/Blessings.h"
#include "support/GameTest.h"

namespace brindlemar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

constexpr std::string_view kBuy = "UpgradeButton.OnButton";
constexpr int kLifeButton = 3;

class UpgradesTest : public GameTest {
protected:
    // `coins` counts only if `saved` has no SoftCurrency of its own, since emplace leaves an
    // existing entry alone.
    void OpenTabWith(int coins, Saved saved = {}) {
        saved.emplace("SoftCurrency", coins);
        Boot(saved);
        OpenTab();
    }

    void OpenTab() { Tap("PreparationView.OnUpgradeButton"); }

    /// The markup of each label on show that reads `text` once its tags are gone.
    static std::vector<std::string> Markups(std::string_view text) {
        // Labels are matched by what the player reads but returned with their tags, which is how a
        // test can see the colour of a price.
        std::vector<std::string> markups;
        for (const Label* label : Scenes::Root().GetAllBelow<Label>()) {
            if (label->IsOnShow() && WithoutTags(label->Text()) == text) markups.emplace_back(label->Text());
        }
        return markups;
    }

    /// What a tap on that button costs.
    int Charge(int button) {
        // The cost is measured from the balance and not read from the button, so a price shown
        // wrongly cannot hide a wrong charge.
        const int before = Balance(GameCurrencyType::Soft);
        EXPECT_TRUE(m_Game->Tap(kBuy, button));
        return before - Balance(GameCurrencyType::Soft);
    }
};

TEST_F(UpgradesTest, WeaponsAndLifeCostTheirPricesAndAreKept) {
    // Exactly the sum of the five purchases below: 105 + 950 + 1450 + 80 + 90.
    OpenTabWith(2675);
    UpgradeManager& upgrades = *UpgradeManager::Instance();
    std::vector<std::string> heard;
    const auto unlocks = upgrades.onWeaponUnlock.Subscribe([&](const std::string& key) { heard.push_back(key); });
    const auto levels = upgrades.onWeaponUpgrade.Subscribe(
        [&](const std::string& key, int level) { heard.push_back(key + " " + std::to_string(level)); });
    const auto lives = upgrades.onCharacterUpgrade.Subscribe(
        [&](CharacterStatType, int level) { heard.push_back("life " + std::to_string(level)); });
    EXPECT_THAT(Texts(), Contains(MatchesRegex(R"(1s .*\(-0\.0[23]\).*)")));
    EXPECT_THAT(Texts(), Contains(MatchesRegex(R"(30 .*\(\+15\).*)")));

    EXPECT_EQ(Charge(0), 105);
    EXPECT_EQ(Charge(1), 950);
    EXPECT_EQ(Charge(2), 1450);
    EXPECT_EQ(Charge(kLifeButton), 80);
    // 90 coins are left, which is just the price of the next life. A purse equal to the price must
    // be enough.
    EXPECT_THAT(Enabled(kBuy), ElementsAre(false, false, false, true));
    EXPECT_EQ(Charge(kLifeButton), 90);
    // The first weapon is owned from the start, so paying for it reports a level. The other two
    // are unlocked and report their key alone.
    EXPECT_THAT(heard, ElementsAre("stone-t1-axe 1", "stone-t2-spear", "stone-t3-volcano-axe", "life 1", "life 2"));

    Restart();
    OpenTab();
    EXPECT_THAT(Texts(), Contains(MatchesRegex(R"(1\.68 .*\(\+0\.21\).*)")));
    EXPECT_TRUE(UpgradeManager::Instance()->IsWeaponUnlocked(2));
    EXPECT_EQ(UpgradeManager::Instance()->GetLife(), 50);
}

TEST_F(UpgradesTest, ThePageShowsTheLifeAndDamageThatARunStartsWith) {
    // From the very first run, before the blessings are introduced, they already count.
    for (const int level : {0, 6}) {
        OpenTabWith(0, {{"Level", 1}, {"Weapon_stone-t1-axe_Level", level}, {"Character_stone_Life", level}});
        // Taken before the run starts, as the labels of the page are gone from view once the
        // battle is on.
        const std::vector<std::string> page = Texts();
        Tap("PreparationView.OnCombatButton");
        Tap("PanelUI_Combat.OnPlayButton");
        const CombatUnit_Character& hero = *GameManager::Instance()->GetCharacter();
        const std::string life = CurrencyStr::Format(RoundToInt(hero.GetStat("TotalLife")));
        const std::string damage = FormatDamage(hero.GetWeapons().front()->GetStat("Damage"));
        // The space ends the number, so a life of 30 is not found in a text that starts with 300.
        EXPECT_THAT(page, Contains(StartsWith(life + " "))) << level;
        EXPECT_THAT(page, Contains(StartsWith(damage + " "))) << level;
    }
}

TEST_F(UpgradesTest, TheLastLevelCannotBePassed) {
    // Both stand one level below their last, 14 for the weapon and 19 for life. The purse is
    // large, so a button that is disabled after the purchase can only mean that there is nothing
    // more to buy.
    OpenTabWith(1'000'000, {{"Weapon_stone-t1-axe_Level", 13}, {"Character_stone_Life", 18}});
    EXPECT_GT(Charge(0), 0);
    EXPECT_GT(Charge(kLifeButton), 0);
    EXPECT_THAT(Enabled(kBuy), ElementsAre(false, true, true, false));
    EXPECT_THAT(Texts(), Contains("Max").Times(2));
    // The whole label must read this, with no change in brackets after it, as there is no next
    // level to preview.
    EXPECT_THAT(Texts(), Contains("0.7s"));
}

TEST_F(UpgradesTest, ASaveFromOtherContentIsBroughtIntoRange) {
    OpenTabWith(1'000'000, {{"Weapon_stone-t1-axe_Level", 99}, {"Character_stone_Life", 99}});
    const UpgradeManager& upgrades = *UpgradeManager::Instance();
    // Level 99 must act as the last one, 19 for life, and likewise 14 for the weapon below.
    EXPECT_EQ(upgrades.GetLife(), upgrades.GetLife(19));
    EXPECT_THAT(Enabled(kBuy), ElementsAre(false, true, true, false));
    EXPECT_THAT(Texts(), Contains("Max").Times(2));
    EXPECT_THAT(Texts(), Contains("0.7s"));

    Tap("PreparationView.OnCombatButton");
    Tap("PanelUI_Combat.OnPlayButton");
    const auto& weapon = *GameManager::Instance()->GetCharacter()->GetWeapons().front();
    // The damage in a run includes the blessing, which is divided out to compare it with the bare
    // value of the table.
    EXPECT_FLOAT_EQ(weapon.GetStat("Damage") / DamageBlessing(), upgrades.GetWeaponDamage(14, 0));
}

TEST_F(UpgradesTest, PricesThePlayerCannotPayAreWrittenInTheDeniedColour) {
    OpenTabWith(100);
    const std::string denied = "<color=#" + GameManager::Instance()->GetDeniedColorStr() + ">";
    // With 100 coins these three are out of reach, and the third weapon's 1450 is written as 1.4K.
    // Life at 80 can be paid and so must carry no tag.
    for (const char* price : {"105", "950", "1.4K"}) {
        EXPECT_THAT(Markups(price), ElementsAre(denied + price + "</color>")) << price;
    }
    EXPECT_THAT(Markups("80"), ElementsAre("80"));

    EXPECT_EQ(Charge(kLifeButton), 80);
    OpenTabWith(2675);
    EXPECT_THAT(Markups("105"), ElementsAre("105"));
}

// A weapon's damage holds no letters and its cooldown holds the unit's: in a language read from the right both must
// still put the next level's change on the same side of their value, the side read after it.
TEST_F(UpgradesTest, EachNumberPutsItsChangeOnTheSideThatTheLanguageReadsAfterIt) {
    for (const char* language : {"EN", "AR", "HE"}) {
        SCOPED_TRACE(language);
        OpenTabWith(0, {{"Language", std::string(language)}});
        const bool fromTheRight = std::string_view(language) != "EN";
        int previews = 0;
        for (const Label* label : Scenes::Root().GetAllBelow<Label>()) {
            // A preview is known by a coloured stretch that ends in a bracket.
            if (!label->IsOnShow() || label->Text().find(")</color>") == std::string::npos) continue;
            ++previews;
            // With no limit to its width the text wraps into a single line, so the front line
            // holds every glyph.
            const ShapedText shaped(label->Text(), Skin::Current().fonts, false);
            std::vector<bool> isChange;
            // Glyphs with a colour of their own belong to the change, and the rest belong to the
            // value.
            for (const Glyph* glyph : shaped.InVisualOrder(shaped.Wrap(INFINITY).front())) {
                isChange.push_back(shaped.ColorOf(*glyph).has_value());
            }
            // Left to right: the value and then its change, or the change and then the value.
            const auto firstChange = std::ranges::find(isChange, true);
            // Looks for a plain glyph after the first coloured one. For 30 (+15) read from the
            // left, the coloured glyphs come last and none is found. With the change on the left,
            // the digits of the value follow it and one is.
            const bool changeIsLeft = std::find(firstChange, isChange.end(), false) != isChange.end();
            EXPECT_EQ(changeIsLeft, fromTheRight) << WithoutTags(label->Text());
        }
        // Also keeps the loop from passing without having met a preview.
        EXPECT_EQ(previews, 3) << "the first weapon's damage and cooldown, and the hero's life";
    }
}

}  // namespace

}  // namespace brindlemar
