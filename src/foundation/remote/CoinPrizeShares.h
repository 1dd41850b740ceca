#pragma once

#include <algorithm>

#include "engine/Engine.h"

namespace brindlemar::RemoteClasses {

/// The shares of a reference price that the wheel's coin prizes pay in each weapon mode: the unlock price of the second
/// fixed weapon, or the normal summon's price. The smallest is what the first spin of a day pays; the largest what its
/// last spin pays, with each spin before it adding its increase. The prizes add theirs as they are read, which is
/// before any remote value is, since they are part of the scene "Game".
struct CoinPrizeShares {
    float fixedWeapons = 0;
    float shardable = 0;
    float largestFixedWeapons = 0;
    float largestShardable = 0;

    /// A prize's shares of the first spin, and what each later one of a day adds to them.
    void Add(float fixedWeaponsShare, float shardableShare, float fixedWeaponsIncrease, float shardableIncrease,
             int laterSpins) {
        fixedWeapons = Smallest(fixedWeapons, fixedWeaponsShare);
        shardable = Smallest(shardable, shardableShare);
        largestFixedWeapons = std::max(largestFixedWeapons, Grown(fixedWeaponsShare, fixedWeaponsIncrease, laterSpins));
        largestShardable = std::max(largestShardable, Grown(shardableShare, shardableIncrease, laterSpins));
    }

    static CoinPrizeShares& Current() { return Engine::Current().Shared<CoinPrizeShares>(); }

private:
    static float Grown(float share, float increase, int laterSpins) {
        return std::max(share, 0.f) + std::max(increase, 0.f) * static_cast<float>(laterSpins);
    }

    /// A share of none is left out: it pays nothing whatever the price.
    static float Smallest(float held, float share) {
        if (!(share > 0)) return held;
        return held > 0 && held < share ? held : share;
    }
};

}  // namespace brindlemar::RemoteClasses
