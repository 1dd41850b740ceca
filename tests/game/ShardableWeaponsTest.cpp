/*
 * Plays the weapon summoning of the upgrade tab from the outside: a test boots with chosen saved
 * values, taps the summon button and compares prices, revealed shards, widget texts and the slots
 * a run would use. Some tests skip the screen and call the draw directly, setting the saved price
 * level first, because that level decides what a draw may give. Restarts in between show what was
 * really saved. Levels and tiers count from 0 in the data, while the widgets show levels from 1.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/save/SaveManager.h"
#include "foundation/stats/StatTexts.h"
#include "meta/weapons/WeaponSummon.h"
#include "playtest/TutorialFollower.h"
#include "support/Blessings.h"
#include "support/CollectiblesTest.h"

namespace brindlemar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kNormal = "PanelUI_Upgrade.OnWeaponShardableNormalInvokeButton";
constexpr std::string_view kPremium = "PanelUI_Upgrade.OnWeaponShardablePremiumInvokeButton";
constexpr std::string_view kPopupEquip = "WeaponShardablePopup.OnEquipButton";
constexpr const char* kAxe = "stone-t1-axe";

class ShardableWeaponsTest : public CollectiblesTest {
protected:
    static constexpr const char* kConfig = R"({"WeaponShardable": {"enableSystem": true}})";

    void OpenTabWith(Saved progress) {
        Boot(std::move(progress), kConfig);
        OpenTab();
    }

    static const WeaponShardableUI& Widget(std::string_view key) {
        return *UpgradeManager::Instance()->GetWeaponShardableUI(key);
    }

    // Takes the first label below the named part, so the part must exist and hold at least one.
    static std::string Shown(std::string_view key, std::string_view part) {
        return Widget(key).Object().Find(part)->GetAllBelow<Label>().front()->Text();
    }

    // Goes the way a player does: the widget opens the popup, its button starts the choice of a
    // slot, and the slot buttons are told apart by their index, from 0.
    void Equip(std::string_view key, int slot) {
        TapWidget(Widget(key));
        Tap(kPopupEquip);
        Tap("WeaponShardableSlotUI.OnEquipButton", slot);
    }

    // Tiers count from 0 here, so 1 asks for the weapons with t2 in their key.
    static int UnlockedCount(int tier) {
        return std::ranges::count_if(WeaponCollection::All(), [tier](const WeaponShardableData* weapon) {
            return weapon->m_TierIndex == tier && weapon->IsUnlocked();
        });
    }
};

TEST_F(ShardableWeaponsTest, TheTutorialPutsTheFirstNewWeaponInTheSecondSlot) {
    OpenTabWith({{"SoftCurrency", 500}, {"TutoEquipWeaponShardable", 0}});
    Summon(kNormal);
    // The first summon brings shards for the axe alone, so there is nothing new to equip and no
    // lesson yet. The second one unlocks a weapon and starts it.
    EXPECT_FALSE(IsTutorialShown());
    Summon(kNormal);
    for (int phase = 0; phase < 3; ++phase) EXPECT_TRUE(FollowTutorial(*m_Game)) << phase;
    EXPECT_FALSE(IsTutorialShown());
    m_Game->Wait(0.4f);
    EXPECT_THAT(WeaponsInARun(), ElementsAre(kAxe, HasSubstr("-t1-"), ""));
}

TEST_F(ShardableWeaponsTest, ClosingTheGameDuringThatLessonLeavesTheMenuUsable) {
    // The game is closed after 0, 1 and 2 of the lesson's three phases. In each case the new
    // weapon has not reached its slot, so the run still has the axe alone.
    for (int phases = 0; phases < 3; ++phases) {
        OpenTabWith({{"SoftCurrency", 500}, {"TutoEquipWeaponShardable", 0}});
        Summon(kNormal);
        Summon(kNormal);
        for (int phase = 0; phase < phases; ++phase) FollowTutorial(*m_Game);
        ASSERT_TRUE(IsTutorialShown());
        RestartOnTab();
        EXPECT_THAT(WeaponsInARun(), ElementsAre(kAxe, "", ""));
    }
}

TEST_F(ShardableWeaponsTest, ASummonedWeaponIsEquippedFightsAndIsKept) {
    // The coins are chosen to end one short: 602 pays 119, 138 and 160, which leaves 185 against a
    // next price of 186, so the button must be disabled.
    OpenTabWith({{"SoftCurrency", 119 + 138 + 160 + 185}});
    std::vector<std::string> unlocked;
    const auto unlocks =
        UpgradeManager::Instance()->onWeaponUnlock.Subscribe([&](const std::string& key) { unlocked.push_back(key); });

    EXPECT_EQ(Summon(kNormal), 119);
    EXPECT_THAT(m_Revealed, Contains("+1").Times(3));
    // Three shards lift the axe from level 0 to 2, which the widget shows as 3.
    EXPECT_EQ(Weapon(kAxe).GetLevel(), 2);
    EXPECT_EQ(Summon(kNormal), 138);
    EXPECT_THAT(m_Revealed, Contains("+1").Times(2));
    // Asserted because the tests of the slots below index into this list.
    ASSERT_THAT(unlocked, ElementsAre(HasSubstr("-t1-")));
    EXPECT_EQ(Summon(kNormal), 160);
    EXPECT_THAT(Enabled(kNormal), ElementsAre(false));
    EXPECT_THAT(Texts(), Contains("186"));

    Equip(unlocked[0], 1);
    // The axe moves out of the first slot instead of being copied, which is why that slot ends up
    // empty.
    Equip(kAxe, 2);
    const int level = Weapon(kAxe).GetLevel();
    EXPECT_THAT(WeaponsInARun(), ElementsAre("", unlocked[0], kAxe));

    RestartOnTab();
    EXPECT_EQ(Shown(kAxe, "Level"), std::to_string(level + 1));
    EXPECT_EQ(UpgradeManager::Instance()->GetWeaponShardableNormalInvokePrice(), 186);
    EXPECT_THAT(WeaponsInARun(), ElementsAre("", unlocked[0], kAxe));
}

TEST_F(ShardableWeaponsTest, TheWidgetCountsUpOnceTheRevealCloses) {
    OpenTabWith({{"SoftCurrency", 119}});
    Tap(kNormal);
    // The shards are already paid for, but the widget behind the reveal must keep the old level
    // until the reveal is closed.
    EXPECT_EQ(Shown(kAxe, "Level"), "1");
    ASSERT_TRUE(m_Game->Tap("WeaponShardableUnlockView.OnCloseButton"));
    // The count has to pass through 2 on its way to 3; a jump straight to the end would fail the
    // first wait.
    for (const std::string level : {"2", "3"}) {
        EXPECT_TRUE(m_Game->WaitUntil([&] { return Shown(kAxe, "Level") == level; }, 1)) << level;
    }
    const WeaponShardableData& axe = *WeaponCollection::Find(kAxe);
    const std::string damage = FormatDamage(axe.GetDamage(0, 2) * DamageBlessing());
    EXPECT_TRUE(m_Game->WaitUntil([&] { return Shown(kAxe, "Damage").ends_with(damage); }, 2)) << damage;
    m_Game->Wait(1.5f);
    EXPECT_FALSE(Widget(kAxe).Object().Find("Stats")->IsActive());
    EXPECT_TRUE(Widget(kAxe).Object().Find("Equipped")->IsActive());
    // What is left of the three shards after two level-ups: with goals of 1 and 2, for example, it
    // would be 0. The third goal is then the one shown after the slash.
    const int left = 3 - axe.GetShardGoal(0) - axe.GetShardGoal(1);
    EXPECT_EQ(Shown(kAxe, "Shards"), std::to_string(left) + "/" + std::to_string(axe.GetShardGoal(2)));
}

TEST_F(ShardableWeaponsTest, TierTwoIsBarredThenCertain) {
    // With tier one complete and every roll a success, only the tier-two rule stands in the way.
    Boot({{"WeaponShardable_stone-t1-bone_Unlock", 1}, {"WeaponShardable_stone-t1-club_Unlock", 1}},
         R"({"WeaponShardable": {"enableSystem": true, "minUnlockProba": 1, "maxUnlockProba": 1}})");
    SaveManager& save = *SaveManager::Instance();
    // At price level 5 the draw gives nothing although each roll succeeds, and at 6 it gives the
    // first weapon of the tier. Going back to 0 still gives the second, so the bar concerns just
    // the first one.
    for (const auto& [priceLevel, owned] : {std::pair{5, 0}, {6, 1}, {0, 2}}) {
        save.SetWeaponShardablePriceLevel(0, priceLevel);
        WeaponSummon(WeaponShardableOffer::NORMAL).DrawUnlock();
        EXPECT_EQ(UnlockedCount(1), owned) << priceLevel;
        EXPECT_EQ(save.GetWeaponShardableOfferProbaLevel(0, 0), 0);
    }
    // Both weapons of the tier are owned by now, so this draw finds nothing to unlock and raises
    // the probability level from 0 to 1.
    WeaponSummon(WeaponShardableOffer::NORMAL).DrawUnlock();
    EXPECT_EQ(save.GetWeaponShardableOfferProbaLevel(0, 0), 1);
    EXPECT_FALSE(UpgradeManager::Instance()->IsWeaponShardableUnlockable());

    // A new boot starts from a fresh save, now with the ordinary odds: at price level 8 the first
    // weapon of tier two comes without luck.
    Boot({{"WeaponShardablePriceLevel_0", 8}}, kConfig);
    WeaponSummon(WeaponShardableOffer::NORMAL).DrawUnlock();
    EXPECT_EQ(UnlockedCount(1), 1);

    SaveManager::Instance()->SetWeaponShardablePriceLevel(0, 200);
    // The price stops 100 below the largest 32-bit int instead of overflowing.
    EXPECT_EQ(WeaponSummon::NormalPrice(), 2'147'483'547);
}

TEST_F(ShardableWeaponsTest, GatesOpenWithProgress) {
    // There are coins enough for a summon, so it is the level that keeps the tab shut.
    Boot({{"Level", 0}, {"SoftCurrency", 500}}, kConfig);
    EXPECT_THAT(Enabled("PreparationView.OnUpgradeButton"), ElementsAre(false));

    // Saved levels count from 0: a saved 3 is still short of the "Level 5" on the button, and a
    // saved 4 reaches it. The 300 gems are exactly the price, so money is not what bars the way.
    OpenTabWith({{"Level", 3}, {"HardCurrency", 300}});
    EXPECT_THAT(Enabled(kPremium), ElementsAre(false));
    EXPECT_THAT(Texts(), Contains("Level 5"));
    TapWidget(Widget("stone-t2-spear"));
    EXPECT_THAT(Enabled(kPopupEquip), ElementsAre(false));

    OpenTabWith({{"Level", 4}, {"HardCurrency", 300}});
    EXPECT_EQ(Summon(kPremium, 0, GameCurrencyType::Hard), 300);
    EXPECT_EQ(UnlockedCount(2), 1);
    EXPECT_THAT(Enabled(kPremium), ElementsAre(false));
}

TEST_F(ShardableWeaponsTest, ShardsStopAtTheLastLevel) {
    OpenTabWith({{"SoftCurrency", 1000},
                 {"stone-t1-axe_Level", 8},
                 {"stone-t1-axe_ShardCount", 1},
                 {"stone-t1-bone_Level", 9},
                 {"stone-t1-club_Level", 9},
                 {"stone-t2-spear_Level", 19},
                 {"stone-t2-boomerang_Level", 19}});
    Summon(kNormal);
    // The axe lacks one shard for its last level and the other weapons have none to gain, so the
    // summon reveals a single shard.
    EXPECT_THAT(m_Revealed, Contains("+1").Times(1));
    m_Game->Wait(1);
    EXPECT_EQ(Shown(kAxe, "Shards"), "Max");
    // After a first price of 119 there are still 881 coins, so the button is disabled for want of
    // anything to give, not for want of money.
    EXPECT_THAT(Enabled(kNormal), ElementsAre(false));
    EXPECT_FALSE(UpgradeManager::Instance()->IsWeaponShardableUpgradable());
}

TEST_F(ShardableWeaponsTest, ALaterAgeComesFirstAndForgetsUnknownKeys) {
    Boot({{"World", 1}, {"WeaponShardableSlot_1_1", "from-other-content"}}, kConfig);
    OpenTab();
    std::vector<std::string> ages;
    // Climbs from one weapon to the scroll view around it, then lists the groups in the order they
    // are shown.
    for (const auto& group :
         Widget("desert-t1-dagger").Object().GetAbove<ScrollView>()->GetContent().Object().Children()) {
        SceneObject& lock = *group->Find("Lock");
        ages.push_back(lock.IsActive() ? lock.GetAllBelow<Label>().front()->Text() : "open");
    }
    EXPECT_THAT(ages, ElementsAre("open", "Age 3", "Timeline 2", "Timeline 3", "Timeline 4", HasSubstr("Desert")));
    // The saved key names no weapon that the content knows, so the slot falls back to the first
    // weapon of this age.
    EXPECT_THAT(WeaponsInARun(), ElementsAre("desert-t1-dagger", "", ""));
}

}  // namespace

}  // namespace brindlemar
