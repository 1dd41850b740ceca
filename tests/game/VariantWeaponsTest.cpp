/*
 * Tests the upgrade tab with weapon variants switched on, where a payment goes to a slot and
 * yields shards for the weapons of that tier. The tests pay through the same buttons as the
 * player, then look at the weapon collection, the widgets, the transactions logged and the weapons
 * that a run starts with. Which variant gets the shards is left open, so the checks use totals per
 * tier or ask which weapon is in the slot.
 */
#include "meta/weapons/WeaponCollection.h"
#include "support/AnalyticsEvents.h"
#include "support/CollectiblesTest.h"
#include "ui/upgrades/PanelUI_Upgrade.h"
#include "ui/weapons/SubPanelUI_WeaponVariant.h"
#include "ui/weapons/WeaponVariantAgeUI.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kPay = "UpgradeButton.OnButton";
constexpr int kLifeButton = 3;

class VariantWeaponsTest : public CollectiblesTest {
protected:
    static constexpr const char* kConfig = R"({"WeaponVariant": {"enableSystem": true}})";

    // Looks in the first age alone, and `key` must have a widget there, as the result is
    // dereferenced.
    static const WeaponShardableUI& Widget(std::string_view key) {
        const auto& list = UpgradeManager::Instance()->GetUpgradePanel().GetWeaponVariantSubPanel();
        return *list.GetWeaponVariantAgeUI(0).GetWeaponShardableUI(key);
    }

    // Levelling up spends shards, so the goals of the levels already passed are added back. A
    // weapon at level 2 with 3 shards to spare and goals of 2 and 4 behind it counts as 3 + 2 + 4
    // = 9.
    static int ShardsGathered(int tier) {
        int shards = 0;
        for (const WeaponShardableData* weapon : WeaponCollection::All()) {
            if (weapon->m_TierIndex != tier) continue;
            shards += weapon->GetShardCount();
            for (int level = 0; level < weapon->GetLevel(); ++level) shards += weapon->GetShardGoal(level);
        }
        return shards;
    }

    // Gives each event as its raw JSON text, for tests to search by substring.
    std::vector<std::string> Transactions() const {
        std::vector<std::string> lines;
        for (const auto& event : AnalyticsEvents(m_Game->DataFolder() / "analytics.jsonl", "itemTransaction")) {
            lines.push_back(event.dump());
        }
        return lines;
    }
};

TEST_F(VariantWeaponsTest, PaymentsFillTheSlotsWhichFightAndAreKept) {
    // Covers the three slots, one level of life and then the second payment for the first slot,
    // which has risen from 105 to 120.
    Boot({{"SoftCurrency", 105 + 950 + 1450 + 80 + 120}}, kConfig);
    OpenTab();
    EXPECT_EQ(Summon(kPay, 0), 105);
    EXPECT_EQ(WeaponCollection::InSlot(0)->m_Key, "stone-t1-axe");
    EXPECT_EQ(Summon(kPay, 1), 950);
    EXPECT_EQ(Summon(kPay, 2), 1450);
    for (int tier = 0; tier < 3; ++tier) EXPECT_EQ(ShardsGathered(tier), 4);
    Tap(kPay, kLifeButton);
    EXPECT_THAT(Enabled(kPay), ElementsAre(true, false, false, true));

    // Either variant may have been unlocked by the first payment, so the test equips whichever it
    // finds.
    const std::string variant = Weapon("stone-t1-bone").IsUnlocked() ? "stone-t1-bone" : "stone-t1-club";
    TapWidget(Widget(variant));
    Tap("WeaponShardablePopup.OnEquipButton");
    const std::vector<std::string> weapons = WeaponsInARun();
    EXPECT_THAT(weapons, ElementsAre(variant, HasSubstr("-t2-"), HasSubstr("-t3-")));

    RestartOnTab();
    EXPECT_EQ(UpgradeManager::Instance()->GetLife(), 30);
    EXPECT_EQ(Summon(kPay, 0), 120);
    // Four shards from each of the two payments, the first of them made before the restart.
    EXPECT_EQ(ShardsGathered(0), 8);
    EXPECT_EQ(WeaponsInARun(), weapons);
}

TEST_F(VariantWeaponsTest, TheThirdSlotCanCostGems) {
    // The slot takes 500 gems and leaves 199, one short of the 200 set for its next upgrade. Its
    // button must then be disabled, however many coins there are.
    Boot({{"SoftCurrency", 100'000}, {"HardCurrency", 699}},
         R"({"WeaponVariant": {"enableSystem": true, "premiumWithHC": true, "premiumHCUpgradePrice": 200}})");
    OpenTab();
    Summon(kPay, 1);
    EXPECT_EQ(Summon(kPay, 2, GameCurrencyType::Hard), 500);
    EXPECT_THAT(Enabled(kPay), ElementsAre(true, true, false, true));
    EXPECT_THAT(Transactions(), ElementsAre(HasSubstr("Weapon_Unlock"), HasSubstr("Weapon_Upgrade")));
}

TEST_F(VariantWeaponsTest, ALevelUpThatWasHiddenEndsAtRest) {
    // Both variants of the tier start with the same shards, so the level-up does not hang on which
    // of them the payment feeds.
    Boot({{"SoftCurrency", 950}, {"stone-t2-spear_ShardCount", 3}, {"stone-t2-boomerang_ShardCount", 3}}, kConfig);
    OpenTab();
    Summon(kPay, 1);
    const SceneObject& widget = Widget(WeaponCollection::InSlot(1)->m_Key).Object();
    // Waiting for the stats to appear makes sure that the tab is left in the middle of the show.
    // On return the widget must be in its final state.
    ASSERT_TRUE(m_Game->WaitUntil([&] { return widget.Find("Stats")->IsActive(); }, 3));
    Tap("PanelUI_Upgrade.OnEvolutionSubPanelButton");
    Tap("PanelUI_Upgrade.OnUpgradeSubPanelButton");
    EXPECT_FALSE(widget.Find("Stats")->IsActive());
    EXPECT_TRUE(widget.Find("Equipped")->IsActive());
}

TEST_F(VariantWeaponsTest, APriceThatOutgrowsAnIntegerStaysAtTheTop) {
    Boot({{"SoftCurrency", 1'000'000}, {"WeaponVariantSlot_0_0_Unlock", 1}, {"WeaponVariantSlot_0_0_Level", 700}},
         kConfig);
    OpenTab();
    const UpgradeManager& upgrades = *UpgradeManager::Instance();
    // Shows that the cap is not reached too early: level 100 still has a price of its own.
    EXPECT_LT(upgrades.GetWeaponVariantUpgradePrice(0, 100, 0), kIntMax);
    // Far enough up, the weapon's power itself is beyond what a float holds.
    for (const int level : {200, 632, 700, 9999}) {
        EXPECT_EQ(upgrades.GetWeaponVariantUpgradePrice(0, level, 0), kIntMax) << level;
    }
    // The first slot, at level 700, now costs the capped price, far above the million coins in the
    // purse.
    EXPECT_THAT(Enabled(kPay), ElementsAre(false, true, true, true));
}

}  // namespace

}  // namespace brindlemar
