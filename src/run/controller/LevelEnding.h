#pragma once

#include "engine/scene/Component.h"
#include "run/controller/LevelRewards.h"
#include "services/analytics/AnalyticsParameters.h"

namespace brindlemar {

class Campaign;
class RunAnalytics;

/// The ways out of a run: pays for a level that is won, lost or quit, and leads through the end screens to a fresh
/// scene.
class LevelEnding : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    void EndLevel(bool success);
    /// From the end-of-level screen: on to the reward, if one was paid.
    void Continue();
    void Leave();
    /// Pays as for a loss, but passes through no ending phase.
    void Quit();

    int SoftRewardFor(bool success) const;
    int EvolveTokensFor(bool success) const;

private:
    LevelOutcome Outcome(bool success) const;
    void Report(TrackingGameEndReason reason) const;
    void AskForRating() const;
    void PayRewards(bool success);
    Routine ShowOutcome(bool success);
    void ShowNextStep();
    Routine OfferMultiplier();
    void OnEndRewardGranted();

    Handle<Campaign> m_Campaign;
    Handle<RunAnalytics> m_Analytics;
    int m_MinAppRatingLevelIndex = 0;
    float m_TimeToEnableEndSkipButton = 0;

    int m_SCReward = 0;
};

}  // namespace brindlemar
