#pragma once

#include "engine/Viewport.h"

namespace brindlemar {

/// How the badge of an earned currency sets off towards its counter.
struct RewardFlight {
    Vec3 start;
    bool isFromWorld = false;
    bool showsCount = true;
    /// Sets off only once every badge sent before it without this has landed, so that it crosses none of them.
    bool waitsForLanding = false;

    static RewardFlight FromWorld(Vec3 position) { return {position, true}; }
    static RewardFlight FromScreen(Vec2 point) { return {{point, 0}}; }
    static RewardFlight FromCenter() { return FromScreen(glm::floor(Viewport::Size() / 2.f)); }

    RewardFlight WithoutCount() const { return {start, isFromWorld, false, waitsForLanding}; }
    RewardFlight AfterLanding() const { return {start, isFromWorld, showsCount, true}; }
};

}  // namespace brindlemar
