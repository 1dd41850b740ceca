/*
 * Takes a save through whole timelines, in each of the weapon modes, and checks what an evolution
 * charges, resets and keeps. Most tests boot, open the offer and let Evolve press the button and
 * close all popups that follow; EvolveFor adds the checks of the price. The weapon mode decides
 * where the offer is found, so the helpers ask for it instead of naming one screen. Restarts in
 * between show that the result was saved and not merely held in memory.
 */
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/permacards/PermaCardManager.h"
#include "meta/weapons/WeaponCollection.h"
#include "support/CollectiblesTest.h"
#include "ui/upgrades/PanelUI_Upgrade.h"

namespace brindlemar {
namespace {

using enum GameCurrencyType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr std::string_view kContinue = "EvolutionTimelinePopup.OnCloseButton";

class EvolutionTest : public CollectiblesTest {
protected:
    static void SetBalance(GameCurrencyType type, int balance) {
        // Earns the difference, which is negative when the balance is above the target: going from
        // 50 to 20 earns -30.
        CurrencyManager::Instance()->EarnCurrency(type, balance - Balance(type), TrackingCurrencyPlacement::Cheat);
    }

    static std::vector<int> Position() {
        const GameManager& game = *GameManager::Instance();
        return {game.GetTimelineIndex(), game.GetWorldIndex(), game.GetLevelIndex()};
    }

    // The shardable mode has a separate evolution tab; the other modes show the offer as a part of
    // the upgrade panel. The helpers below branch on this.
    static bool HasOwnTab() { return ConfiguredWeaponMode() == WeaponMode::WEAPON_SHARDABLE; }

    static std::string_view EvolveButton() {
        return HasOwnTab() ? "PanelUI_Evolution.OnEvolveButton" : "SubPanelUI_Evolution.OnEvolveButton";
    }

    void OpenOffer() {
        OpenTab();
        Tap(HasOwnTab() ? "PreparationView.OnEvolutionButton" : "PanelUI_Upgrade.OnEvolutionSubPanelButton");
    }

    /// Evolves and closes all that follows; tells the texts of the timeline and of the popups after it.
    std::vector<std::string> Evolve() {
        Tap(EvolveButton());
        // The button must not react at once. It is offered only later, and the wait allows five
        // seconds for that.
        EXPECT_FALSE(m_Game->Tap(kContinue));
        EXPECT_TRUE(m_Game->WaitUntil([] { return Offers(kContinue); }, 5));
        std::vector<std::string> seen;
        // Closes the timeline first and then each info popup, reading the texts before every tap.
        // Leaving on a failed tap keeps the loop from going on forever.
        for (std::string_view close = kContinue; Offers(close); close = "InfoPopup.OnOkButton") {
            std::ranges::copy(Texts(), std::back_inserter(seen));
            if (!m_Game->Tap(close)) break;
            m_Game->Wait(0.4f);
        }
        return seen;
    }

    /// The button refuses one short of the price and charges exactly the price, before the rest is reset.
    std::vector<std::string> EvolveFor(int price, GameCurrencyType currency) {
        SetBalance(currency, price - 1);
        EXPECT_THAT(Enabled(EvolveButton()), ElementsAre(false));
        // The surplus of 7 tells the charge from the reset: with a price of 2000 the balance goes
        // from 2007 to 7 and then to 0.
        SetBalance(currency, price + 7);
        std::vector<int> balances;
        // Subscribed only after the balance is set, so the first entry is the charge itself and
        // not the grant.
        const auto watch = CurrencyManager::Instance()->onCurrencyChanged.Subscribe([&](GameCurrencyType type) {
            if (type == currency) balances.push_back(Balance(type));
        });
        const auto seen = Evolve();
        EXPECT_EQ(balances.at(0), 7);
        EXPECT_EQ(Balance(currency), 0);
        return seen;
    }
};

// One weapon mode and what is expected of it: whether perma cards open, whether weapon and hero
// levels outlive an evolution, and whether the shardable price level rises.
struct Mode {
    const char* name;
    const char* config;
    bool hasCards;
    bool keepsWeapons;
    bool raisesPrices;
};

class EvolutionInModeTest : public EvolutionTest, public testing::WithParamInterface<Mode> {};

TEST_P(EvolutionInModeTest, ATimelineIsEvolvedThroughAndEverythingIsKept) {
    const Mode& mode = GetParam();
    Boot({{"Level", 4},
          {"AttemptCount", 9},
          {"CardChoiceToken", 50},
          {"Weapon_stone-t1-axe_Level", 3},
          {"Character_stone_Life", 2},
          {"Blocker_Blocker_1_Unlock", 1}},
         mode.config);
    std::vector<std::vector<int>> heard;
    // The event carries the new timeline and age but the level that was left: the first evolution
    // starts at level 4 and reports (0, 1, 4), while the later ones start at 0.
    const auto watch = GameManager::Instance()->onEvolve.Subscribe([&](int timeline, int world, int level) {
        heard.push_back({timeline, world, level});
    });
    const int gems = Balance(Hard);
    OpenOffer();
    EXPECT_THAT(EvolveFor(2000, Soft), IsSupersetOf({"Ancient Desert", "You earned"}));
    // The 50 tokens from the save are part of what the reset wipes.
    EXPECT_EQ(Balance(CardChoiceToken), 0);
    EXPECT_EQ(PermaCardManager::Instance()->IsUnlocked(), mode.hasCards);
    EvolveFor(3060, Soft);
    EXPECT_THAT(Texts(), Contains(HasSubstr("Pirate Seas")));
    EXPECT_THAT(EvolveFor(UpgradeManager::Instance()->GetEvolvePrice(), Soft), Contains("Timeline 2"));
    EXPECT_THAT(heard, ElementsAre(ElementsAre(0, 1, 4), ElementsAre(0, 2, 0), ElementsAre(1, 0, 0)));

    RestartOnTab();
    const SaveManager& save = *SaveManager::Instance();
    EXPECT_THAT(Position(), ElementsAre(1, 0, 0));
    // Two new ages gave 60 gems each and the new timeline 150.
    EXPECT_EQ(Balance(Hard), gems + 60 + 60 + 150);
    // Where cards exist, one of the 15 has been unlocked on the way.
    EXPECT_EQ(PermaCardManager::Instance()->GetLockedCount(), mode.hasCards ? 14 : 15);
    // The furthest age stays on record although the position is back at the first.
    EXPECT_EQ(save.GetMaxReachedWorld(), 2);
    EXPECT_EQ(save.GetAttemptCount(), 0);
    EXPECT_FALSE(save.IsBlockerUnlocked("Blocker_1"));
    EXPECT_EQ(save.GetWeaponLevel("stone-t1-axe"), mode.keepsWeapons ? 3 : 0);
    EXPECT_EQ(save.GetCharacterLifeLevel("stone"), mode.keepsWeapons ? 2 : 0);
    EXPECT_EQ(save.GetLastEvolveLevel(0), mode.keepsWeapons ? 4 : 0);
    EXPECT_EQ(save.GetWeaponShardablePriceLevel(0), mode.raisesPrices ? 4 : 0);
    OpenOffer();
    // With collectible weapons an age goes on from the level at which it was left, and so does its price.
    const int price = UpgradeManager::Instance()->GetEvolvePrice();
    // 2100 is the starting price in the second timeline. Modes that keep weapons resume at level 4
    // and so must ask for more.
    EXPECT_TRUE(mode.keepsWeapons ? price > 2100 : price == 2100) << price;
    EvolveFor(price, Soft);
    Tap("PreparationView.OnCombatButton");
    Tap("PanelUI_Combat.OnPlayButton");
    // A run has to start from the evolved save as well, with a hero in place.
    EXPECT_NE(GameManager::Instance()->GetCharacter(), nullptr);
}

// The flags stand in the order cards, weapons kept, prices raised, and the name becomes the suffix
// of the test.
INSTANTIATE_TEST_SUITE_P(
    Weapons, EvolutionInModeTest,
    testing::Values(Mode{"Fixed", "{}", true, false, false},
                    Mode{"Variant", R"({"WeaponVariant": {"enableSystem": true}})", true, true, false},
                    Mode{"Shardable", R"({"WeaponShardable": {"enableSystem": true}})", false, true, true}),
    [](const auto& test) { return test.param.name; });

/// After the boot, nothing but the pointer touches the game.
class JourneyTest : public EvolutionTest, public testing::WithParamInterface<std::string> {
protected:
    // The weapons carried in a run and their summed damage without the blessing, so that two runs
    // can be compared.
    struct Arsenal {
        std::vector<std::string> keys;
        float damage = 0;
    };

    /// Starts a run, looks at what the hero throws and quits it.
    Arsenal Fight() {
        Tap("PreparationView.OnCombatButton");
        Tap("PanelUI_Combat.OnPlayButton");
        m_Game->Wait(1);
        Arsenal arsenal;
        for (const auto& weapon : GameManager::Instance()->GetCharacter()->GetWeapons()) {
            // A slot without a weapon is null.
            if (!weapon) continue;
            arsenal.keys.push_back(weapon->GetWeaponKey());
            arsenal.damage += weapon->GetStat("Damage") / DamageBlessing();
        }
        // Pause, quit and confirm: each button belongs to the view that the one before it opens.
        // The upgrade tab is opened again afterwards, as the callers go on from there.
        for (const char* handler :
             {"ProgressionView.OnPauseButton", "PauseView.OnQuitButton", "PauseView.OnReturnYesButton"})
            Tap(handler);
        m_Game->Wait(1);
        OpenTab();
        return arsenal;
    }

    // The way to a second weapon depends on the mode: the fixed one buys it with the second
    // upgrade button, the shardable one summons twice, the variant one summons once for each of
    // two slots. The last two must then equip what they got.
    void BuyAndEquipASecondWeapon() {
        if (ConfiguredWeaponMode() == WeaponMode::CONTROL) return Tap("UpgradeButton.OnButton", 1);
        if (HasOwnTab()) {
            for (int i = 0; i < 2; ++i) Summon("PanelUI_Upgrade.OnWeaponShardableNormalInvokeButton");
        } else {
            for (const int slot : {0, 1}) Summon("UpgradeButton.OnButton", slot);
        }
        const auto widgets = UpgradeManager::Instance()->GetUpgradePanel().Object().GetAllBelow<WeaponShardableUI>();
        // Looks for a weapon that is owned but not worn, on a widget in use. If the summons
        // brought none, the assertion stops the helper.
        const auto spare = std::ranges::find_if(widgets, [](const WeaponShardableUI* widget) {
            return widget->IsLive() && widget->GetData().IsUnlocked() &&
                   !WeaponCollection::IsEquiped(widget->GetData());
        });
        ASSERT_NE(spare, widgets.end());
        const WeaponShardableData& weapon = (*spare)->GetData();
        TapWidget(**spare);
        Tap("WeaponShardablePopup.OnEquipButton");
        // Here the popup alone does not finish the job; a slot has to be chosen too, and index 1
        // leaves the first weapon in place.
        if (HasOwnTab()) Tap("WeaponShardableSlotUI.OnEquipButton", 1);
        EXPECT_TRUE(WeaponCollection::IsEquiped(weapon));
    }

    void BuyAndEquipACard() {
        Tap("PreparationView.OnPermaCardButton");
        Tap("PanelUI_PermaCard.OnSmallChestButton");
        Tap("PermaCardUnlockView.OnClaimButton");
        // The rarer cards lie further down the list.
        for (int turns = 0; turns < 10 && !m_Game->Tap("PermaCardUI.OnButtonTap"); ++turns) {
            m_Game->TurnWheel({540, 960}, -2);
            m_Game->Wait(0.5f);
        }
        m_Game->Wait(0.4f);
        Tap("PermaCardPopup.OnEquipButton");
    }
};

TEST_P(JourneyTest, WhatIsBoughtFightsAndWhatATimelineLeavesIsKept) {
    const bool isFixed = GetParam() == "Fixed";
    // Apart from "Fixed", the parameter is itself the name of the system that the config switches
    // on.
    Boot({{"SoftCurrency", 1100}}, isFixed ? "{}" : R"({")" + GetParam() + R"(": {"enableSystem": true}})");
    OpenTab();
    const Arsenal plain = Fight();
    BuyAndEquipASecondWeapon();
    const Arsenal bought = Fight();
    EXPECT_EQ(plain.keys.size(), 1u);
    EXPECT_EQ(bought.keys.size(), 2u);
    EXPECT_GT(bought.damage, plain.damage);

    // The timeline has three ages, so three evolutions lead to the first age of the second one,
    // the position expected after the restart.
    for (int age = 0; age < 3; ++age) {
        // Earning three prices would take dozens of runs, so each is given.
        SetBalance(Soft, Balance(Soft) + UpgradeManager::Instance()->GetEvolvePrice());
        OpenOffer();
        Evolve();
    }
    if (!HasOwnTab()) BuyAndEquipACard();
    const Arsenal evolved = Fight();
    const int gems = Balance(Hard);
    const int lockedCards = PermaCardManager::Instance()->GetLockedCount();

    RestartOnTab();
    EXPECT_THAT(Position(), ElementsAre(1, 0, 0));
    EXPECT_EQ(Balance(Hard), gems);
    EXPECT_EQ(PermaCardManager::Instance()->GetLockedCount(), lockedCards);
    EXPECT_EQ(SaveManager::Instance()->GetPermaCardOnSlot(0).has_value(), !HasOwnTab());
    // Compared with two earlier runs: the keys with those before the evolutions, the damage with
    // the run just before the restart.
    const Arsenal kept = Fight();
    // Fixed weapons start over with each age.
    EXPECT_EQ(kept.keys, isFixed ? plain.keys : bought.keys);
    EXPECT_FLOAT_EQ(kept.damage, evolved.damage);
}

INSTANTIATE_TEST_SUITE_P(Weapons, JourneyTest, testing::Values("Fixed", "WeaponShardable", "WeaponVariant"),
                         [](const auto& test) { return test.param; });

TEST_F(EvolutionTest, TokensPayInPlaceOfCoins) {
    Boot({{"SoftCurrency", 9000}}, R"({"EvolveCurrency": {"enableSystem": true}})");
    OpenOffer();
    // EvolveFor also checks that the leftover tokens are wiped, and the 9000 coins go as well
    // although they paid for nothing.
    EvolveFor(2000, EvolveToken);
    EXPECT_THAT(Position(), ElementsAre(0, 1, 0));
    EXPECT_EQ(Balance(Soft), 0);
}

TEST_F(EvolutionTest, WinningTheLastLevelMakesOneEvolveFree) {
    // Levels count from 0, so 14 is the "level 15" of the text.
    Boot({{"Level", 14}, {"LastLevelWon", 1}});
    OpenOffer();
    EXPECT_THAT(Texts(), Not(Contains("or win level 15")));
    // No balance is set, so the win alone pays for this. The offer to win the level returns
    // afterwards and the button is disabled, as the win is used up.
    Evolve();
    EXPECT_THAT(Position(), ElementsAre(0, 1, 0));
    EXPECT_THAT(Texts(), Contains("or win level 15"));
    EXPECT_THAT(Enabled(EvolveButton()), ElementsAre(false));
}

TEST_F(EvolutionTest, ATimelineEndsWithTheLastAgeThereIs) {
    // The config promises nine ages, but the content ends with index 5. Evolving from there has to
    // open timeline 1 and not an age that does not exist.
    Boot({{"World", 5}, {"LastLevelWon", 1}}, R"({"TimelineBalancing": {"worldCounts": [9]}})");
    OpenOffer();
    Tap("SubPanelUI_Evolution.OnPopupButton");
    Tap(kContinue);
    Evolve();
    EXPECT_THAT(Position(), ElementsAre(1, 0, 0));
}

}  // namespace
}  // namespace brindlemar
