/*
 * Settles a finished or abandoned run and leads back to a fresh scene. EndLevel reports, saves and
 * pays at once, then ShowOutcome waits for the flying rewards before the end screens appear. From
 * there the player reaches the multiplier offer, directly or through Continue, while Quit pays and
 * leaves without any screen. PayRewards stores the soft reward in m_SCReward, which the later
 * steps read to decide whether there is anything to multiply and how much to add.
 */
#include "run/controller/LevelEnding.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/scene/Scene.h"
#include "engine/text/NumberText.h"
#include "foundation/Preload.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/save/SaveManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "foundation/wallet/CurrencyStr.h"
#include "meta/upgrades/UpgradeManager.h"
#include "run/GameManager.h"
#include "run/blockers/BoardBlockers.h"
#include "run/board/GridManager.h"
#include "run/cards/CardManager.h"
#include "run/controller/Campaign.h"
#include "run/controller/ResumeRecord.h"
#include "run/controller/RunAnalytics.h"
#include "services/ZephraTavik.h"
#include "ui/currency/BonusFeedbacksView.h"
#include "ui/run/EndLevelView.h"
#include "ui/run/EndRewardView.h"
#include "ui/widgets/RVButton.h"

namespace brindlemar {
namespace {

using Placement = TrackingCurrencyPlacement;

void EarnWithFlight(GameCurrencyType type, int amount, Placement placement) {
    CurrencyManager::Instance()->EarnCurrency(type, amount, RewardFlight::FromCenter().AfterLanding(), placement);
}

}  // namespace

void LevelEnding::Describe(Fields& fields) {
    fields("campaign", m_Campaign);
    fields("analytics", m_Analytics);
    fields("minAppRatingLevelIndex", m_MinAppRatingLevelIndex);
    fields("timeToEnableEndSkipButton", m_TimeToEnableEndSkipButton);
}

void LevelEnding::OnWake() {
    RVButton& button = EndRewardView::Instance()->GetRVButton();
    button.SetRVName("MultiplyEndReward");
    Listen(button.onRVSuccess, this, &LevelEnding::OnEndRewardGranted);
}

void LevelEnding::EndLevel(bool success) {
    m_Analytics->FinishLevel(success);
    PlaySFX(success ? "Win" : "Lose");
    if (success) m_Campaign->SaveWin();

    VibrationManager::Instance()->PlayHardHaptic();
    // The level is over either way, so the record must go, or the next launch would offer to
    // resume a finished run.
    ResumeRecord::Discard();
    EndRewardView::Instance()->EnableTooltips(!success);
    if (success) AskForRating();
    Report(success ? TrackingGameEndReason::WIN : TrackingGameEndReason::LOSE);
    // A loss leaves the attempt count as it is.
    if (success) SaveManager::Instance()->SetAttemptCount(0);

    GridManager::Instance()->SellAllBlocks();
    // Has to come before ShowOutcome, which waits for the flights started here and then reads
    // m_SCReward to choose the next step.
    PayRewards(success);
    Run(ShowOutcome(success));
    // Listeners hear of the end once the rewards are paid, but the end screens may still be
    // waiting for the flights.
    GameManager::Instance()->onLevelFinished.Raise(m_Campaign->LevelIndex(), success);
}

void LevelEnding::Continue() {
    // A level that paid nothing has nothing to multiply, so it goes straight to the new scene.
    if (m_SCReward > 0) {
        Run(OfferMultiplier());
    } else {
        Leave();
    }
}

void LevelEnding::Leave() {
    Scenes::Load(Preload::kGameScene);
}

void LevelEnding::Quit() {
    Report(TrackingGameEndReason::CANCEL);
    CurrencyManager& wallet = *CurrencyManager::Instance();
    // Pays without the flight that EndLevel uses, as the scene is loaded anew right after. Passing
    // false counts the cleared waves only: quitting at wave index 3 of 10 pays for three waves.
    wallet.EarnCurrency(GameCurrencyType::Soft, SoftRewardFor(false), Placement::Level_Interrupted_Reward);
    if (RemoteClasses::EvolveCurrency::GetConfig().enableSystem) {
        wallet.EarnCurrency(GameCurrencyType::EvolveToken, EvolveTokensFor(false), Placement::Level_Interrupted_Reward);
    }
    // Without this, the run just paid for could be resumed on the next launch and paid for again.
    ResumeRecord::Discard();
    Leave();
}

// Only computes the amount; it neither pays nor changes m_SCReward.
int LevelEnding::SoftRewardFor(bool success) const {
    const GameManager& game = *GameManager::Instance();
    return SoftReward(Outcome(success), m_Campaign->Level().m_SCReward, game.GetStat("SCPrepaMult"),
                      game.GetStat("SCInGameMult"));
}

int LevelEnding::EvolveTokensFor(bool success) const {
    const RemoteClasses::EvolveCurrency& config = RemoteClasses::EvolveCurrency::GetConfig();
    return EvolveTokenReward(Outcome(success), UpgradeManager::Instance()->GetEvolvePrice(),
                             ClampedAt(config.ageFactors, m_Campaign->WorldIndex()),
                             ClampedAt(config.rewardFactors, m_Campaign->LevelIndex()));
}

LevelOutcome LevelEnding::Outcome(bool success) const {
    // The index of the wave in play equals the number of waves cleared before it: at index 2,
    // waves 0 and 1 are done.
    return {success, GameManager::Instance()->GetWaveIndex(), GameManager::Instance()->GetWaveCount()};
}

void LevelEnding::Report(TrackingGameEndReason reason) const {
    std::vector<TrackedCard> cards;
    for (const PickedCard& card : CardManager::Instance()->GetPickedCards()) {
        cards.push_back({card.m_CardKey, card.m_PowerPercent, card.m_TankinessPercent});
    }
    m_Analytics->FinishWave(GameManager::Instance()->GetWaveIndex(), reason, cards);
}

void LevelEnding::AskForRating() const {
    SaveManager& save = *SaveManager::Instance();
    // With a minimum index of 3, a win on level index 2 does not ask and one on index 3 does.
    if (save.IsAppRatingDone() || m_Campaign->LevelIndex() < m_MinAppRatingLevelIndex) return;
    // The flag is set and saved before the rater is called, so that closing the app during the
    // request does not bring it up again.
    save.SetAppRatingDone();
    save.ForceSave();
    ZephraTavik::TryToShowAppRater();
}

void LevelEnding::PayRewards(bool success) {
    // Kept in the field because the end screens show and multiply this amount later.
    m_SCReward = SoftRewardFor(success);
    if (m_SCReward > 0) EarnWithFlight(GameCurrencyType::Soft, m_SCReward, Placement::Level_Ended_Reward);
    // With the feature off the amount is 0, and the test below then skips the payment.
    const int tokens = RemoteClasses::EvolveCurrency::GetConfig().enableSystem ? EvolveTokensFor(success) : 0;
    if (tokens > 0) EarnWithFlight(GameCurrencyType::EvolveToken, tokens, Placement::Level_Ended_Reward);
}

Routine LevelEnding::ShowOutcome(bool success) {
    // The board's sale and the level's reward fly off first, so that no badge passes over the end screens.
    while (BonusFeedbacksView::Instance()->IsBusy()) co_await NextFrame();
    EndLevelView::Instance()->EnableSuccess(success);
    ShowNextStep();
}

void LevelEnding::ShowNextStep() {
    const BlockerAccess blockers = GridManager::Instance()->CheckBlockerRVs();
    const bool canOpenBlocker = blockers.isBuyable || blockers.isOpenableByReward;
    EndLevelView::Instance()->EnableBlockerDesc(canOpenBlocker);
    EndLevelView::Instance()->EnableContinueButton(true);
    // With no blocker to open and a reward paid, the offer starts at once and hides the continue
    // button again. Otherwise the button stays, so that the player can deal with the blocker
    // first, and Continue decides between the offer and leaving.
    if (!canOpenBlocker && m_SCReward > 0) Run(OfferMultiplier());
}

Routine LevelEnding::OfferMultiplier() {
    EndLevelView::Instance()->EnableContinueButton(false);
    EndLevelView::Instance()->EnableBlockerDesc(false);
    // The player may have been using the board to open a blocker until now; the offer takes that
    // input away.
    GridManager::Instance()->SetInputLockRestriction(true);

    const Handle<EndRewardView> view = EndRewardView::Instance();
    view->SetRewardMultiplier("x" +
                              TrimmedText(RemoteClasses::EndRewardConditions::GetConfig().endRewardMultiplier, 1));
    view->SetSCReward(CurrencyStr::Format(m_SCReward));
    view->EnableRVButton(true);
    view->EnableContinueButton(false);
    view->EnableSkipButton(false);
    view->Show();
    // The skip button appears only after this delay, which is measured in real time so that the
    // time scale does not stretch it.
    co_await RealSeconds(m_TimeToEnableEndSkipButton);
    view->EnableSkipButton(true);
}

void LevelEnding::OnEndRewardGranted() {
    // Ends the wait in OfferMultiplier, which would otherwise bring the skip button back after it
    // is hidden here.
    StopRoutines();
    EndRewardView& view = *EndRewardView::Instance();
    view.EnableRVButton(false);
    view.EnableSkipButton(false);
    view.EnableContinueButton(true);
    // PayRewards has already paid the plain reward, so only the difference is earned now. A reward
    // of 100 with a multiplier of 2.5 gives a total of 250: the wallet gets 150 more, and the view
    // shows 250.
    const int total = RoundToInt(RemoteClasses::EndRewardConditions::GetConfig().endRewardMultiplier * m_SCReward);
    EarnWithFlight(GameCurrencyType::Soft, SaturatingSubtract(total, m_SCReward), Placement::Level_Ended_RV_Reward);
    view.SetSCReward(CurrencyStr::Format(total));
}

}  // namespace brindlemar
