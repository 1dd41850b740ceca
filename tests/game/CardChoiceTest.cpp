/*
 * Takes the card choice from the chest that opens it to the effects of the picked cards. Most
 * tests start a run, then either win waves until a chest opens the view and tap its buttons, or
 * skip the view and pick cards directly from the manager. The view tells what is offered, the
 * manager what was picked, and the wallet what was paid. Taps start animations, so the helpers
 * wait after them before anything is read.
 */
#include <fstream>
#include <set>

#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/CombatManager.h"
#include "battle/units/Teams.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/content/Content.h"
#include "engine/widgets/Label.h"
#include "foundation/data/cards/CardData_AddGridObject.h"
#include "foundation/data/cards/DeckData.h"
#include "foundation/wallet/CurrencyManager.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"
#include "run/board/GridManager.h"
#include "run/cards/CardManager.h"
#include "run/prediction/PredictiveManager.h"
#include "support/GameTest.h"
#include "ui/cards/CardChoiceView.h"
#include "ui/cards/CardUI.h"
#include "ui/widgets/RVButton.h"

namespace brindlemar {
namespace {

using Keys = std::vector<std::string>;

CardManager& Cards() {
    return *CardManager::Instance();
}

CombatUnit_Character& Hero() {
    return *GameManager::Instance()->GetCharacter();
}

const CardData& Card(const std::string& key) {
    return Content::Current().Load<CardData>("Cards/" + key);
}

Keys Offered() {
    Keys keys;
    for (const CardUI* entry : CardChoiceView::Instance()->GetCardUIs()) keys.push_back(entry->GetCardData()->m_Key);
    return keys;
}

Keys Picked() {
    Keys keys;
    for (const PickedCard& card : Cards().GetPickedCards()) keys.push_back(card.m_CardKey);
    return keys;
}

class CardChoiceTest : public GameTest {
protected:
    void StartRun(std::string remoteConfig = {}) {
        Boot({}, std::move(remoteConfig));
        FSMManager::Instance()->ChangePhase(GamePhase::GAME);
        m_Game->Step();
    }

    /// Wins waves until a chest can be tapped, and opens it.
    void OpenChest() {
        // Runs on each check of the wait below. It fells whatever enemies stand at that moment,
        // since new waves bring new ones, and the wait ends with the first tap that finds the
        // chest button.
        const auto fightOrTap = [this] {
            for (CombatUnit* enemy : CombatManager::Instance()->GetUnits(kEnemyTeam)) enemy->TakeDamage(nullptr, 1e9f);
            return m_Game->Tap("ProgressionView.OnChestButton");
        };
        ASSERT_TRUE(m_Game->WaitUntil(fightOrTap, 30));
        m_Game->Wait(2.5f);
    }

    /// The choice plays its ending after a tap.
    void Choose(std::string_view handler, int index = 0) {
        Tap(handler, index);
        m_Game->Wait(0.6f);
    }

    static int Tokens() { return Balance(GameCurrencyType::CardChoiceToken); }
    static std::string RerollsLeft() {
        return CardChoiceView::Instance()->GetRerollRVButton().Object().Find("Uses")->Get<Label>()->Text();
    }

    static constexpr std::string_view kReroll = "RVButton_LimitedBySession.OnRVButton";
    static constexpr std::string_view kTakeAll = "RVButton.OnRVButton";
};

TEST_F(CardChoiceTest, AChestHoldsTheRunUntilOneCardIsBought) {
    // No card is free, and with equal bounds the price of a low card is fixed at 0.3 of the 40
    // tokens held, which is 12. That is why 28 are left after the purchase.
    StartRun(R"({"CardCurrency": {"freeCardProba": 0, "minLowCardPriceFactor": 0.3, "maxLowCardPriceFactor": 0.3}})");
    OpenChest();
    const Keys offer = Offered();
    ASSERT_EQ(std::set(offer.begin(), offer.end()).size(), 3u);
    EXPECT_EQ(GameManager::Instance()->GetWaveIndex(), 1);
    EXPECT_EQ(Tokens(), 40);

    ASSERT_TRUE(m_Game->Tap("CardUI.OnSelect", 0));
    // Whether the second tap hits anything does not matter, only that it adds no second card and
    // takes no more tokens.
    std::ignore = m_Game->Tap("CardUI.OnSelect", 1);
    m_Game->Wait(1);
    EXPECT_EQ(Picked(), Keys{offer[0]});
    EXPECT_EQ(Tokens(), 28);
    EXPECT_FALSE(CardChoiceView::Instance()->IsVisible());
    EXPECT_EQ(GameManager::Instance()->GetWaveIndex(), 2);

    Choose("ProgressionView.OnPauseButton");
    Choose("PauseView.OnQuitButton");
    Choose("PauseView.OnReturnYesButton");
    std::ifstream file(m_Game->DataFolder() / "analytics.jsonl");
    const std::string events{std::istreambuf_iterator<char>(file), {}};
    // The quotes are searched for with their backslashes, because the event is stored as JSON text
    // within a line of JSON.
    EXPECT_NE(events.find(R"(\"card\":\")" + offer[0]), std::string::npos);
}

TEST_F(CardChoiceTest, ACardBeyondTheTokensHeldIsRequestedForNone) {
    StartRun();
    OpenChest();
    Choose(kReroll);
    const Keys offer = Offered();
    // The test needs a card that costs more than the 40 tokens, and the reroll brings a high one
    // into the third place. This check guards that assumption.
    ASSERT_EQ(Card(offer.at(2)).m_CardValue, CardValue::HIGH);
    Choose("CardUI.OnSelect", 2);
    EXPECT_EQ(Picked(), Keys{offer[2]});
    // The tokens stay as they were, although the card was picked.
    EXPECT_EQ(Tokens(), 40);
}

TEST_F(CardChoiceTest, RerollsGoThroughTheProfilesAndTakeAllPicksInOrder) {
    StartRun(R"({"CardCurrency": {"enableSystem": false}})");
    Keys announced;
    const Subscription listener =
        Cards().onCardPicked.Subscribe([&](const std::string& key) { announced.push_back(key); });
    OpenChest();
    EXPECT_EQ(RerollsLeft(), "3/3");
    Choose(kReroll);
    Choose(kReroll);
    EXPECT_EQ(RerollsLeft(), "1/3");
    // Read after the last reroll, since each reroll replaces the offer.
    const Keys offer = Offered();
    Choose(kTakeAll);
    EXPECT_EQ(Picked(), offer);
    // The listener was told of each card once, in the order in which they were shown.
    EXPECT_EQ(announced, offer);
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(GameManager::Instance()->GetWaveIndex(), 2);
}

TEST_F(CardChoiceTest, AnOfferWithoutACardClosesByItself) {
    StartRun();
    // Empties the manager's own list through its read-only getter, so that no offer can be filled.
    // The chest must then let the run go on by itself instead of waiting for a tap.
    const_cast<std::vector<const CardData*>&>(Cards().GetCards()).clear();
    OpenChest();
    EXPECT_FALSE(CardChoiceView::Instance()->IsVisible());
    EXPECT_EQ(GameManager::Instance()->GetWaveIndex(), 2);
}

TEST_F(CardChoiceTest, UnlocksLimitsDependenciesAndLifeDecideWhatIsOffered) {
    StartRun();
    // Each key lacks something: meteor its unlock, crit-damage the pick of crit-chance, and the
    // two heals a wounded hero. The three steps below supply these in that order.
    for (const char* key : {"meteor", "crit-damage", "heal", "heal-full"}) EXPECT_FALSE(Card(key).IsElligible()) << key;
    Cards().UnlockCard("meteor");
    Cards().SelectCard(Card("crit-chance"), false);
    Hero().SendStatModifier("Life", 0.3f, ModifierType::MULTIPLIER);
    for (const char* key : {"meteor", "crit-damage", "heal", "heal-full"}) EXPECT_TRUE(Card(key).IsElligible()) << key;
    Cards().SelectCard(Card("meteor"), false);
    // One pick uses up the limit of this card, even though it stays unlocked.
    EXPECT_FALSE(Card("meteor").IsElligible());
}

TEST_F(CardChoiceTest, APickRecordsItsGainsInPercent) {
    StartRun();
    // Without critical hits the power is simply damage divided by the time between shots, which
    // the next check compares.
    Hero().SendStatModifier("CriticalProba", 0, ModifierType::OVERRIDE);
    const CombatUnit_CharacterWeapon& weapon = *Hero().GetWeapons().front();
    EXPECT_FLOAT_EQ(PredictiveManager::Instance()->GetCharacterPower(),
                    weapon.GetStat("Damage") / weapon.GetStat("AttackFrequency"));

    const auto gainsOf = [](const std::string& key) {
        Cards().SelectCard(Card(key), false);
        // The gains belong to the pick just made, so they are read from the end of the list.
        return std::pair(Cards().GetPickedCards().back().m_PowerPercent,
                         Cards().GetPickedCards().back().m_TankinessPercent);
    };
    EXPECT_EQ(gainsOf("damage"), std::pair(20, 0));
    EXPECT_EQ(gainsOf("crit-chance"), std::pair(30, 0));
    EXPECT_EQ(gainsOf("max-life"), std::pair(0, 30));
    // With no damage the power is zero, and a gain in percent of zero has no meaning. The record
    // must then say 0.
    Hero().SendStatModifier("Damage", 0, ModifierType::OVERRIDE);
    EXPECT_EQ(gainsOf("poison"), std::pair(0, 0));
}

TEST_F(CardChoiceTest, ResumingAppliesEachCardOnceAndPaysNoCoinsAgain) {
    StartRun();
    // The same card is picked twice on purpose: a resume has to restore both picks, but neither of
    // them more than once.
    for (const char* key : {"damage", "gain-coins", "gain-silver", "damage"}) Cards().SelectCard(Card(key), false);
    OpenChest();
    Choose("CardUI.OnSelect");
    // Each way to go wrong shows up in one of these values: a card applied again in the damage or
    // the life, a repeated payment in the balances.
    const auto state = [] {
        return std::tuple(Picked(), Hero().GetWeapons().front()->GetStat("Damage"), Hero().GetStat("Life"), Tokens(),
                          Balance(GameCurrencyType::Soft), Balance(GameCurrencyType::InLevel));
    };
    const auto before = state();

    // The second round starts from the run that the first one resumed, so resuming twice must not
    // add anything up either.
    for (const bool hasStartingCard : {false, true}) {
        m_Game->Restart();
        m_Game->Wait(1);
        // Declared outside the if, so that the listener is still there when the tap on Continue
        // launches the level.
        Subscription skill;
        if (hasStartingCard) {
            // Picks a starting card at each launch, as a skill would. On a resume it must not come
            // on top of the saved picks.
            skill =
                GameManager::Instance()->onLevelLaunched.Subscribe([] { Cards().SelectCard(Card("damage"), true); });
        }
        Choose("ResumePopup.OnContinueButton");
        EXPECT_EQ(state(), before);
    }
}

TEST_F(CardChoiceTest, EveryCardOfEveryDeckAppliesAndReadsWell) {
    StartRun();
    const auto& shared = Content::Current().Load<DeckData>("Decks/shared").m_Cards;
    std::set<const CardData*> dealt;
    for (const DeckData* deck : Content::Current().LoadFolder<DeckData>("Decks")) {
        for (const CardData* card : deck->m_Cards) {
            dealt.insert(card);
            for (const std::string& key : card->m_CardDependencies) {
                // A dependency that is neither in the same deck nor in the shared one could never
                // be picked, and the card that needs it would never be offered. Comparing
                // addresses works because loading a key again gives the same object.
                EXPECT_TRUE(std::ranges::count(deck->m_Cards, &Card(key)) + std::ranges::count(shared, &Card(key)))
                    << key;
            }
        }
    }

    CardChoiceView& view = *CardChoiceView::Instance();
    view.Show();
    // Lets the view finish opening, so that the texts are measured in their final place.
    m_Game->Wait(0.7f);
    for (const CardData* card : Content::Current().LoadFolder<CardData>("Cards")) {
        SCOPED_TRACE(card->m_Key);
        EXPECT_TRUE(dealt.contains(card));
        for (const bool isFromDeck : {false, true}) {
            // A brace left in the text is a placeholder that got no value.
            EXPECT_EQ(card->GetFormatedLocalizedDesc(isFromDeck).find('{'), std::string::npos);
        }
        if (const auto* piece = dynamic_cast<const CardData_AddGridObject*>(card)) {
            EXPECT_TRUE(GridManager::Instance()->GetGridObjectData(piece->m_ObjectKey));
        }
        view.ClearCards();
        // Shows the card with its price, so that the price text is checked for clipping as well.
        view.RegisterCard(*card, false).EnableCurrencyContainer(true, {});
        Cards().SelectCard(*card, false);
        // One frame lets the new card be laid out, and its effects run, before the texts and the
        // errors are read.
        m_Game->Step();
        for (const Sight::SeenText& text : Sight::Texts()) EXPECT_FALSE(text.isClipped) << text.text;
        EXPECT_EQ(m_Game->TakeErrors(), Keys{});
    }
}

}  // namespace
}  // namespace brindlemar
