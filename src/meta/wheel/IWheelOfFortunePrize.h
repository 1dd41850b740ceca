#pragma once

#include "engine/render/Sprite.h"

namespace brindlemar {

/// Which spin an amount is for. A spin is counted as it starts, so the one that is running is the last.
enum class WheelSpin { Next, Last };

/// What a slice of the wheel shows and pays.
class IWheelOfFortunePrize {
public:
    virtual ~IWheelOfFortunePrize() = default;

    virtual int GetAmount(WheelSpin spin) const = 0;
    virtual Sprite GetSprite() const = 0;
    /// Pays the last spin's amount, with a popup.
    virtual void AddToInventory() const = 0;
};

}  // namespace brindlemar
