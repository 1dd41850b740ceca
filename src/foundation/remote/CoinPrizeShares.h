#pragma once

#include "engine/Engine.h"

namespace brindlemar::RemoteClasses {

/// The shares of a reference price that the wheel's coin prizes pay on the first spin of a day, the smallest of each
/// weapon mode's: the unlock price of the second fixed weapon, or the normal summon's price. The prizes add theirs as
/// they are read, which is before any remote value is, since they are part of the scene "Game".
struct CoinPrizeShares {
    float fixedWeapons = 0;
    float shardable = 0;

    void Add(float fixedWeaponsShare, float shardableShare) {
        fixedWeapons = Smallest(fixedWeapons, fixedWeaponsShare);
        shardable = Smallest(shardable, shardableShare);
    }

    static CoinPrizeShares& Current() { return Engine::Current().Shared<CoinPrizeShares>(); }

private:
    /// A share of none is left out: it pays nothing whatever the price.
    static float Smallest(float held, float share) {
        if (!(share > 0)) return held;
        return held > 0 && held < share ? held : share;
    }
};

}  // namespace brindlemar::RemoteClasses
