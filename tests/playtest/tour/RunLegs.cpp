/*
 * Walks through battles: pieces, pause, defeat, victory, blockers, card choices, bosses and ages.
 * Many runs are resumed at a chosen wave from a made-up save, with a hero too strong to die, and
 * enemies are killed from code, so that the walk soon reaches the view it wants. What the game
 * would show by chance or after long play is set up directly through its managers, once a run is
 * going.
 */
#include "battle/damagers/CombatDamager.h"
#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/CombatManager.h"
#include "battle/units/Teams.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "foundation/data/cards/CardData.h"
#include "foundation/data/grid/GridGPBlockerData.h"
#include "foundation/wallet/CurrencyManager.h"
#include "playtest/BoardSight.h"
#include "playtest/Sight.h"
#include "playtest/bot/Buttons.h"
#include "playtest/bot/Progress.h"
#include "playtest/tour/Legs.h"
#include "playtest/tour/Tourist.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"
#include "run/blockers/GridGPBlocker.h"
#include "run/board/GridManager.h"
#include "run/pieces/GridGPObject.h"
#include "ui/cards/CardChoiceView.h"
#include "ui/cards/CardUI.h"

namespace brindlemar::Legs {
namespace {

constexpr std::string_view kPlay = "PanelUI_Combat.OnPlayButton";
constexpr std::string_view kChest = "ProgressionView.OnChestButton";
constexpr std::string_view kResume = "ResumePopup.OnContinueButton";
constexpr std::string_view kBuy = "ProgressionView.OnBuyButton";
constexpr int kPiecesToSell = 3;
constexpr float kDeadly = 1e9f;
constexpr int kLastWave = 14;

/// A run left at that wave.
Tourist::Save LeftAt(int level, int wave) {
    return {{"Level", level}, {"Resume", 1}, {"Resume_Level", level}, {"Resume_Wave", wave}, {"Resume_ILCAmount", 90}};
}

void Resume(Tourist& tourist) {
    // Has to come before the tap, which takes up the run with what is saved. With this much life
    // the hero lasts until Die is called.
    tourist.Game().Machine().GetPreferences().SetFloat("Resume_CharacterLife", kDeadly);
    tourist.Tap(kResume);
}

bool IsUp(std::string_view view) {
    return std::ranges::count(Sight::Views(), view) > 0;
}

void StopAt(Tourist& tourist, std::string_view name, std::string_view view, float seconds) {
    // The view counts as up as soon as it is listed, so the extra seconds let it finish appearing
    // before the stop.
    tourist.Await(view, [view] { return IsUp(view); });
    tourist.Game().Wait(seconds);
    tourist.Stop(name);
}

void SlayAll() {
    for (CombatUnit* enemy : CombatManager::Instance()->GetUnits(kEnemyTeam)) enemy->TakeDamage(nullptr, kDeadly);
}

/// The fighting is not what the tour came for.
void SlayUntil(Tourist& tourist, std::string_view handler) {
    tourist.Await(handler, [&] {
        // The killing is repeated at each check, so that enemies who arrive later fall too.
        SlayAll();
        return tourist.Offered(handler) > 0;
    });
}

void OpenChest(Tourist& tourist) {
    SlayUntil(tourist, kChest);
    tourist.Stop("chest");
    tourist.Tap(kChest);
    // Leaves the choice open, which RunCards counts on.
    StopAt(tourist, "choice", "CardChoiceView", 1.5f);
}

void Lose(Tourist& tourist) {
    GameManager::Instance()->GetCharacter()->Die();
    StopAt(tourist, "revive", "ReviveView", 2.5f);
    tourist.Tap("ReviveView.OnNoThanksButton");
    StopAt(tourist, "defeat-reward", "EndRewardView", 2.5f);
}

}  // namespace

void Run(Tourist& tourist) {
    tourist.Start(LeftAt(5, 3), {"EvolveCurrency"});
    tourist.Stop("resume");
    Resume(tourist);
    // Buying comes first: front() below needs at least one piece on the board.
    tourist.Visit("piece", kBuy);
    tourist.Game().Press(Sight::PointOf(*GridManager::Instance()->GetGridObjects().front()));
    tourist.Game().MoveTo(Viewport::Size() / 2.f);
    tourist.Game().Wait(0.5f);
    tourist.Stop("piece-in-hand");
    tourist.Game().Release();
    tourist.Visit("pause", "ProgressionView.OnPauseButton");
    tourist.Visit("quit", "PauseView.OnQuitButton");
    // Says no to quitting and then resumes, since Lose needs the run still going.
    tourist.Tap("PauseView.OnReturnNoButton");
    tourist.Tap("PauseView.OnResumeButton");
    Lose(tourist);

    // The pieces left on the board are sold as the level's reward is paid, and all their badges fly off together.
    tourist.Start(LeftAt(5, kLastWave));
    Resume(tourist);
    for (int piece = 0; piece < kPiecesToSell; ++piece) tourist.Tap(kBuy);
    // Not SlayUntil: this has to end at the very change to SUCCESS, while the badges are still to
    // fly.
    tourist.Await("the last kill", [] {
        SlayAll();
        return CurrentPhase() == GamePhase::SUCCESS;
    });
    tourist.StopAlongFlights("victory-hand-off");
    SlayUntil(tourist, "EndRewardView.OnContinueButton");
    StopAt(tourist, "victory", "EndRewardView", 2.5f);

    // Until the tutorial is over there are blockers, and the end of a run waits while one can be opened.
    tourist.Start({{"TutoDone", 0}});
    // Without TutoDone the game may open in a run straight away, so play is tapped only where it
    // is offered.
    if (tourist.Offered(kPlay) > 0) tourist.Tap(kPlay);
    CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::InLevel, 500, TrackingCurrencyPlacement::Cheat);
    tourist.Game().Wait(1);
    tourist.Stop("blockers");
    GameManager::Instance()->GetCharacter()->Die();
    tourist.Await("the end of the run", [&] {
        // Tried at each check, as the revive view may not be up yet at the first.
        Buttons(tourist.Game()).Tap("ReviveView.OnNoThanksButton");
        return tourist.Offered("EndLevelView.OnContinueButton") > 0;
    });
    StopAt(tourist, "blocker-hint", "EndLevelView", 1.5f);

    // After a victory, a blocker that nearly fits what is left is offered for all of it, its price struck out.
    tourist.Start({{"TutoDone", 0}});
    if (tourist.Offered(kPlay) > 0) tourist.Tap(kPlay);
    const int price = GridManager::Instance()->GetBlocker(2)->GetData()->GetUnlockPrice();
    // Keeps the gain 20 short of the price: a blocker at 300 brings 280.
    CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::InLevel, price - 20, TrackingCurrencyPlacement::Cheat);
    FSMManager::Instance()->ChangePhase(GamePhase::SUCCESS);
    StopAt(tourist, "blocker-offer", "EndLevelView", 1.5f);
}

void RunCards(Tourist& tourist) {
    tourist.Start({}, {}, {"CardCurrency"});
    // The chest that a run offers must stay within reach of a player who cannot save.
    tourist.BlockWrites(true);
    tourist.Tap(kPlay);
    OpenChest(tourist);
    tourist.BlockWrites(false);
    for (int reroll = 0; reroll < 2; ++reroll) {
        tourist.Tap("RVButton_LimitedBySession.OnRVButton");
        StopAt(tourist, "rerolled", "CardChoiceView", 1);
    }

    tourist.Start({});
    tourist.Tap(kPlay);
    OpenChest(tourist);

    // No run would ever be offered them all, so they are dealt by hand.
    CardChoiceView& view = *CardChoiceView::Instance();
    // Read before ClearCards, while the chest's cards are still there. A size of 0 would keep the
    // loop below from ever moving on.
    const std::size_t handSize = view.GetCardUIs().size();
    const std::vector<const CardData*> cards = Content::Current().LoadFolder<CardData>("Cards");
    for (std::size_t first = 0; first < cards.size(); first += handSize) {
        view.ClearCards();
        // The last hand is filled up from the start: with 10 cards in hands of 3, it holds 9, 0
        // and 1. The stop bears the name of the hand's first card.
        for (std::size_t index = first; index < first + handSize; ++index) {
            view.RegisterCard(*cards[index % cards.size()], false).EnableCurrencyContainer(true, {});
        }
        tourist.Game().Wait(0.1f);
        tourist.Stop(cards[first]->m_Key);
    }
}

void Bosses(Tourist& tourist) {
    for (const int level : {3, 4, 5, 6, 7, 8, 9, 10, 11, 14}) {
        tourist.Start(LeftAt(level, kLastWave), {"BossFights"});
        Resume(tourist);
        StopAt(tourist, "splash", "BossIntroView", 0.8f);
    }
    // Still in the loop's last battle, level 14; no other splash is followed into its fight.
    tourist.Await("the fight", [] { return !IsUp("BossIntroView"); });
    tourist.Game().Wait(1);
    tourist.Stop("fight");
    SlayAll();
    tourist.StopAlongFlights("boss-kill");
}

void Ages(Tourist& tourist) {
    // The order is that of the worlds, from stone at 0 to future at 5. Timeline 3 is used because
    // all six ages exist there.
    for (int world = 0; const char* age : {"stone", "desert", "medieval", "pirate", "steam", "future"}) {
        Tourist::Save save = LeftAt(4, 6);
        save.insert({{"Timeline", 3}, {"World", world++}});
        tourist.Start(save);
        Resume(tourist);
        tourist.Game().Wait(3);
        // A throw is in the air only briefly, so the wait ends at the first live damager; a fixed
        // pause could miss it.
        tourist.Await("a throw", [] {
            return std::ranges::any_of(Scenes::Root().GetAllBelow<CombatDamager>(), &Component::IsLive);
        });
        tourist.Game().Wait(0.1f);
        tourist.Stop(age);
    }
}

}  // namespace brindlemar::Legs
