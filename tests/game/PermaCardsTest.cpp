/*
 * Follows the permanent cards from chest to run: drawing, claiming, equipping into slots, evolving
 * with shards, and the stats they change in a fight. The fixture boots a save with chosen cards
 * owned and leaves the game on the card panel, where taps go to the handler names below. Balances,
 * card data and stats are then read from the managers and compared with what the screen shows.
 * Several tests restart halfway to prove that the state was saved and not merely held in memory.
 */
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/data/permacards/PermaCardData.h"
#include "meta/permacards/PermaCardCollection.h"
#include "meta/permacards/PermaCardManager.h"
#include "support/CollectiblesTest.h"

namespace brindlemar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Several buttons can share one of these handlers, in which case an index from 0 picks one:
// Tap(kSwap, 1) is the second slot. Enabled(name) has one entry for each such button on show, so
// an empty list means that there is none and a false means one that is greyed out.
constexpr std::string_view kCard = "PermaCardUI.OnButtonTap";
constexpr std::string_view kEvolve = "PermaCardPopup.OnEvolveButton";
constexpr std::string_view kSwap = "PermaCardActiveSlotUI.OnEquipButton";
constexpr std::string_view kBuySlot = "PermaCardActiveSlotUI.OnBuyButton";
constexpr std::string_view kSmallChest = "PanelUI_PermaCard.OnSmallChestButton";
constexpr std::string_view kBigChest = "PanelUI_PermaCard.OnBigChestButton";
constexpr std::string_view kClaim = "PermaCardUnlockView.OnClaimButton";

class PermaCardsTest : public CollectiblesTest {
protected:
    // Takes short names and builds the saved keys from them: "life" becomes
    // "PermaCard_perk-life_Unlock". The card panel is open on return, so a test can tap cards at
    // once.
    void BootWithCards(Saved progress, const std::vector<std::string>& owned) {
        progress.insert({{"World", 1}, {"Feature_PermaCards_Unlock", 1}});
        for (const std::string& name : owned) progress.emplace("PermaCard_perk-" + name + "_Unlock", 1);
        Boot(progress);
        OpenCards();
    }

    void OpenCards() {
        OpenTab();
        Tap("PreparationView.OnPermaCardButton");
    }

    /// Counted among the cards owned, in the inventory's order.
    void Equip(int card) {
        Tap(kCard, card);
        Tap("PermaCardPopup.OnEquipButton");
    }

    // Goes through the combat tab because the play button does not respond from another one. The
    // returned character belongs to this run, so copy any number you need from it before booting
    // again.
    CombatUnit_Character& StartRun() {
        Tap("PreparationView.OnCombatButton");
        Tap("PanelUI_Combat.OnPlayButton");
        return *GameManager::Instance()->GetCharacter();
    }

    // Adds the "perk-" prefix that the full keys carry, and dereferences the result, so the name
    // must be that of a card in the content.
    static const PermaCardData& Card(const std::string& name) {
        return *PermaCardManager::Instance()->GetPermaCard("perk-" + name);
    }

    static std::vector<const PermaCardData*> AllCards() {
        return Content::Current().LoadFolder<PermaCardData>("PermaCards");
    }

    static int Gems() { return Balance(GameCurrencyType::Hard); }
    static float GameStat(std::string_view stat) { return GameManager::Instance()->GetStat(stat); }
};

TEST(PermaCardTicketsTest, TheSmallestWeightIsWorthOneTicket) {
    EXPECT_THAT(TicketsOf({60, 30, 10}), ElementsAre(6, 3, 1));
    EXPECT_THAT(TicketsOf({10, 25}), ElementsAre(1, 2));
}

TEST_F(PermaCardsTest, ACardIsDrawnEquippedAndEvolvedAndActsInARun) {
    BootWithCards({}, {});
    // The life of a hero without cards is the yardstick for the last checks, and is copied before
    // the next boot ends that run.
    const float plainLife = StartRun().GetStat("TotalLife");
    BootWithCards({{"HardCurrency", 200}}, {});
    for (const PermaCardData* card : AllCards()) {
        // With 99 shards on the other cards, life is the one left to draw, which makes the random
        // chests predictable. Comparing addresses works because the folder and the manager hand
        // out the same card objects.
        if (card != &Card("life")) card->SetShardCount(99);
    }
    std::vector<std::string> heard;
    const auto watch = PermaCardManager::Instance()->onPermaCardUnlock.Subscribe(
        [&](const std::string& key) { heard.push_back(key); });
    const int gems = Gems();
    Tap(kSmallChest);
    // The reroll replaces the drawn card, so its text still appears once. Nothing is unlocked
    // until the claim.
    Tap("PermaCardUnlockView.OnRerollButton");
    EXPECT_THAT(Texts(), Contains("+20%\nMaximum life").Times(1));
    EXPECT_FALSE(Card("life").IsUnlocked());
    Tap(kClaim);
    // Money is not the obstacle: 170 of the 200 gems remain after one small chest, and a big one
    // costs 150.
    EXPECT_THAT(Enabled(kBigChest), ElementsAre(false));
    EXPECT_THAT(Texts(), Contains("Max"));
    Equip(0);
    Tap(kSmallChest);
    Tap(kClaim);
    // Two small chests at 30 gems each; the reroll took no gems. The second copy of the card adds
    // a shard and is not announced as an unlock, so the key is heard once.
    EXPECT_EQ(Gems(), gems - 60);
    EXPECT_THAT(heard, ElementsAre("perk-life"));

    Tap(kCard);
    EXPECT_THAT(Enabled("PermaCardPopup.OnEquipButton"), IsEmpty());
    // The present bonus is followed by what the next level adds. 20% and 15% make the 35% that the
    // run below must show.
    EXPECT_THAT(Texts(), Contains("+20% (+15%) \nMaximum life"));
    Tap(kEvolve);
    EXPECT_THAT(Texts(), Contains("0/2").Times(3));

    RestartOnTab();
    const CombatUnit_Character& hero = StartRun();
    EXPECT_FLOAT_EQ(hero.GetStat("TotalLife"), plainLife * 1.35f);
    // The hero also has to start with full life at the raised maximum, not at the plain one.
    EXPECT_FLOAT_EQ(hero.GetStat("Life"), hero.GetStat("TotalLife"));
}

TEST_F(PermaCardsTest, ABigChestGivesSixCardsAndEveryCardCanBePlayed) {
    BootWithCards({{"HardCurrency", 150}}, {});
    const int gems = Gems();
    Tap(kBigChest);
    Tap("PermaCardUnlockView.OnRerollButton");
    Tap(kClaim);
    EXPECT_EQ(Gems(), gems - 150);
    int received = 0;
    // The first copy of a card unlocks it and each further copy adds a shard, so a card drawn
    // three times counts 1 + 2. The sum is the number of cards received, provided that none was
    // owned before. A reroll that added to the draw would give 12.
    for (const PermaCardData* card : AllCards()) received += card->IsUnlocked() + card->GetShardCount();
    EXPECT_EQ(received, 6);

    CombatUnit_Character& hero = StartRun();
    const float damage = hero.GetWeapons()[0]->GetStat("Damage");
    for (const PermaCardData* card : AllCards()) {
        // Applies each card directly, equipped or not, which also shows that none of them leaves a
        // placeholder brace in its description.
        card->ApplyOnLaunch(hero);
        EXPECT_THAT(card->GetLocalizedFormatedDesc(true), testing::Not(HasSubstr("{"))) << card->m_Key;
    }
    // Two of the cards raise this weapon's damage and their factors multiply: 1.2 times 1.25 is
    // 1.5, where adding them would give 1.45.
    EXPECT_FLOAT_EQ(hero.GetWeapons()[0]->GetStat("Damage"), damage * 1.2f * 1.25f);
}

TEST_F(PermaCardsTest, WithEverySlotTakenThePlayerChoosesWhichToSwap) {
    BootWithCards({{"HardCurrency", 100}}, {"life", "armor", "coin-bonus"});
    const int gems = Gems();
    Tap(kBuySlot);
    EXPECT_EQ(Gems(), gems - 100);
    EXPECT_THAT(Enabled(kBuySlot), ElementsAre(false));
    Equip(0);
    Equip(1);
    RestartOnTab();
    OpenCards();
    // Scrolls the list away from its start, so the choice of a slot has to work from there too.
    // The wait lets the list come to rest.
    m_Game->Drag({540, 1300}, {540, 900});
    m_Game->Wait(2);
    // Asks the manager directly, because the card itself may be scrolled out of reach.
    const auto equipMagnet = [this] {
        PermaCardManager::Instance()->OnEquipButton(Card("coin-bonus"));
        m_Game->Wait(0.4f);
    };
    equipMagnet();
    EXPECT_EQ(Enabled(kSwap).size(), 2);
    // Opening the cards again abandons the pending choice, so no slot offers a swap until the card
    // is equipped anew.
    OpenCards();
    EXPECT_THAT(Enabled(kSwap), IsEmpty());
    equipMagnet();
    Tap(kSwap, 1);
    EXPECT_FLOAT_EQ(GameStat("SCPrepaMult"), 1.15f);

    RestartOnTab();
    OpenCards();
    EXPECT_FLOAT_EQ(GameStat("SCPrepaMult"), 1.15f);
    // Puts armor back into the second slot. The coin multiplier must fall to 1 again, which shows
    // that a card swapped out takes its effect with it.
    Equip(1);
    Tap(kSwap, 1);
    EXPECT_FLOAT_EQ(GameStat("SCPrepaMult"), 1);
    EXPECT_EQ(StartRun().GetStat("Armor"), 3);
}

TEST_F(PermaCardsTest, GemCardsRaiseTheRewardOfAnEvolve) {
    // The cards are equipped through the save. Slots hold full keys, while the list of owned cards
    // takes the short names.
    BootWithCards({{"LastLevelWon", 1},
                   {"PermaCardSlotCount", 2},
                   {"PermaCardSlot_0", "perk-gem-bonus"},
                   {"PermaCardSlot_1", "perk-gem-hoard"}},
                  {"gem-bonus", "gem-hoard"});
    const int gems = Gems();
    OpenTab();
    Tap("PanelUI_Upgrade.OnEvolutionSubPanelButton");
    Tap("SubPanelUI_Evolution.OnEvolveButton");
    EXPECT_EQ(Gems(), gems + 108);
}

TEST_F(PermaCardsTest, ACardAtItsLastLevelDoesNotEvolve) {
    BootWithCards({{"perk-life_Level", 3}, {"perk-life_ShardCount", 40}}, {"life"});
    Tap(kCard);
    // One evolve leads from level 3 to the last level and costs 4 of the 40 shards.
    Tap(kEvolve);
    EXPECT_THAT(Enabled(kEvolve), ElementsAre(false));
    EXPECT_THAT(Texts(), Contains("+100%\nMaximum life"));
    EXPECT_THAT(Texts(), Contains("Max").Times(3));
    // Calls the manager past the disabled button: the limit has to hold there as well, so the
    // shards stay at 36.
    PermaCardManager::Instance()->OnEvolveButton(Card("life"));
    EXPECT_EQ(Card("life").GetShardCount(), 36);
}

// Wherever the view stops, a row or a heading at its edge must not pass for the last one.
TEST_F(PermaCardsTest, TheCardListShowsThatItGoesOnUntilItsEnd) {
    BootWithCards({}, {"armor", "attack-speed", "coin-bonus", "crit-chance", "crit-damage", "damage", "first-weapon",
                       "gem-bonus", "gem-hoard", "heal-per-wave", "life", "piece-discount", "second-weapon",
                       "silver-per-wave", "third-weapon"});
    const SceneObject& panel = *Scenes::Root().Find("PermaCardPanel");
    // Looks the mark up at each call and takes a missing one for hidden, so either way of removing
    // it will do.
    const auto isHinted = [&] {
        const SceneObject* mark = panel.Find("MoreBelow");
        return mark && mark->IsActiveInHierarchy();
    };
    EXPECT_TRUE(isHinted());

    const ScrollView& list = *panel.Find("List")->Get<ScrollView>();
    const Vec2 middle = Playtest::FlipY(list.ScreenCenter());
    // Six drags of 80% of the list's height go well beyond its end, and the position must still
    // settle at exactly 1.
    for (int drag = 0; drag < 6; ++drag) m_Game->Drag(middle, middle - Vec2(0, list.Area().Size().y * 0.8f));
    m_Game->Wait(2);
    EXPECT_FLOAT_EQ(list.Position(), 1);
    EXPECT_FALSE(isHinted());

    m_Game->Drag(middle, middle + Vec2(0, 200));
    m_Game->Wait(2);
    EXPECT_TRUE(isHinted());
}

TEST_F(PermaCardsTest, ASaveFromOtherContentIsBroughtIntoRange) {
    BootWithCards({{"PermaCardSlotCount", 99},
                   {"perk-armor_Level", 77},
                   {"perk-blocker-discount_Level", 2},
                   {"HardCurrency", 1},
                   {"PermaCardSlot_0", "stranger"},
                   {"PermaCardSlot_1", "perk-armor"},
                   {"PermaCardSlot_2", "perk-blocker-discount"}},
                  {"life", "armor", "blocker-discount"});
    // Just the unknown key is reported; the level of 77 and the count of 99 slots are corrected
    // without an error.
    EXPECT_THAT(m_Game->TakeErrors(), ElementsAre(HasSubstr("Can't find permacard with key stranger")));
    EXPECT_EQ(Gems(), 1 + 3 * 30);
    EXPECT_THAT(Enabled(kBuySlot), IsEmpty());
    // Works only if a slot is free, so the unusable entries of the save must not go on occupying
    // theirs.
    Equip(0);

    RestartOnTab();
    // The 90 gems added on the first boot must not be paid a second time.
    EXPECT_EQ(Gems(), 1 + 3 * 30);
    EXPECT_EQ(StartRun().GetStat("Armor"), 18);
}

}  // namespace
}  // namespace brindlemar
