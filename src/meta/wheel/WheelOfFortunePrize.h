#pragma once

#include "engine/content/DataAsset.h"
#include "engine/render/Sprite.h"
#include "foundation/wallet/GameCurrencyType.h"

namespace brindlemar {

/// Which spin an amount is for. A spin is counted as it starts, so the one that is running is the last.
enum class WheelSpin { Next, Last };

/// What a slice of the wheel can hold. Its amount grows with every spin of the day.
class WheelOfFortunePrize : public DataAsset {
public:
    void Describe(Fields& fields) override;

    int GetAmount(WheelSpin spin) const;
    Sprite GetSprite() const { return m_Sprite; }
    int Weight() const { return m_Weight; }
    /// Pays the last spin's amount, with a popup.
    void AddToInventory() const;

private:
    virtual int BaseAmount() const { return m_BaseAmount; }
    virtual int Increment() const { return m_Increment; }

    GameCurrencyType m_CurrencyType = GameCurrencyType::Soft;
    int m_BaseAmount = 0;
    int m_Increment = 0;
    Sprite m_Sprite;
    int m_Weight = 0;
};

/// A prize that keeps its worth through the ages, being a share of what a new weapon costs.
class WheelOfFortunePrizeSC : public WheelOfFortunePrize {
public:
    void Describe(Fields& fields) override;

private:
    int BaseAmount() const override;
    int Increment() const override;

    float m_ControlBasePercent = 0;
    float m_ControlIncPercent = 0;
    float m_WeaponShardableBasePercent = 0;
    float m_WeaponShardableIncPercent = 0;
};

}  // namespace brindlemar
