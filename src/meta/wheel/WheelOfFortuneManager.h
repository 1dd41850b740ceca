#pragma once

#include "foundation/SingletonMB.h"
#include "foundation/records/FeatureUnlock.h"
#include "meta/wheel/PrizeHandler.h"

namespace brindlemar {

/// Keeps the gate of the daily wheel and its prizes. The popup runs the spins.
class WheelOfFortuneManager : public SingletonMB<WheelOfFortuneManager> {
public:
    static constexpr int kFreeSpinsPerDay = 1;
    static constexpr int kRewardSpinsPerDay = 4;
    static constexpr int kSpinsPerDay = kFreeSpinsPerDay + kRewardSpinsPerDay;
    static constexpr int kMinSlices = 6;
    static constexpr int kMaxSlices = 12;

    void Describe(Fields& fields) override;

    int NBSlices() const { return m_NbSlices; }
    PrizeHandler& GetPrizeHandler() { return m_PrizeHandler; }
    /// Whether the saved prizes and spin count are those of another day.
    bool IsNewDay() const;

private:
    void OnWake() override;
    void OnStart() override;

    FeatureUnlock m_FeatureUnlock;
    PrizeHandler::Prizes m_WheelOfFortunePrizes;
    int m_NbSlices = 0;
    PrizeHandler m_PrizeHandler;
};

}  // namespace brindlemar
