#pragma once

#include "foundation/SingletonMB.h"
#include "foundation/records/FeatureUnlock.h"
#include "meta/wheel/PrizeHandler.h"

namespace brindlemar {

/// Keeps the gate of the daily wheel and its prizes. The popup runs the spins.
class WheelOfFortuneManager : public SingletonMB<WheelOfFortuneManager> {
public:
    static constexpr int NB_FREE_ATTEMPS_PER_DAY = 1;
    static constexpr int MAX_RV_ATTEMPTS_PER_DAY = 4;
    static constexpr int kSpinsPerDay = NB_FREE_ATTEMPS_PER_DAY + MAX_RV_ATTEMPTS_PER_DAY;
    static constexpr int MIN_NB_SLICES = 6;
    static constexpr int MAX_NB_SLICES = 12;

    void Describe(Fields& fields) override;

    int NBSlices() const { return _nbSlices; }
    PrizeHandler& GetPrizeHandler() { return _prizeHandler; }
    /// Every prize that the wheel can show.
    const PrizeHandler::Prizes& GetPrizes() const { return _wheelOfFortunePrizes; }
    /// Whether the saved prizes and spin count are those of another day.
    bool IsNewDay() const;

private:
    void OnWake() override;
    void OnStart() override;

    FeatureUnlock _featureUnlock;
    PrizeHandler::Prizes _wheelOfFortunePrizes;
    int _nbSlices = 0;
    PrizeHandler _prizeHandler;
};

}  // namespace brindlemar
