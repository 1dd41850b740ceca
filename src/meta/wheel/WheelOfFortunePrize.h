#pragma once

#include "engine/content/DataAsset.h"
#include "foundation/wallet/GameCurrencyType.h"
#include "meta/wheel/IWheelOfFortunePrize.h"

namespace brindlemar {

/// A currency or hero cards, in an amount that grows with every spin of the day.
class WheelOfFortunePrize : public DataAsset, public IWheelOfFortunePrize {
public:
    void Describe(Fields& fields) override;

    int GetAmount(WheelSpin spin) const override;
    brindlemar::Sprite GetSprite() const override { return Sprite; }
    void AddToInventory() const override;

    GameCurrencyType CurrencyType = GameCurrencyType::Soft;
    int BaseAmount = 0;
    int Increment = 0;
    brindlemar::Sprite Sprite;
    int Weight = 0;
};

/// A prize that keeps its worth through the ages, being a share of what a new weapon costs.
class WheelOfFortunePrizeSC : public WheelOfFortunePrize {
public:
    void Describe(Fields& fields) override;
    int GetAmount(WheelSpin spin) const override;

private:
    float m_ControlBasePercent = 0;
    float m_ControlIncPercent = 0;
    float m_WeaponShardableBasePercent = 0;
    float m_WeaponShardableIncPercent = 0;
};

}  // namespace brindlemar
