#pragma once

#include <functional>
#include <optional>

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "foundation/View.h"

namespace brindlemar {

class Box;
struct RewardFlight;

/// The layer over the screens on which rewards fly to their counters, in real time. Rewards earned together set off
/// one after another, and one that would start on top of another waits below it, so that each amount can be read. A
/// badge shows only once it sets off, so that none lies waiting over the screens.
class BonusFeedbacksView : public View<BonusFeedbacksView> {
public:
    void Describe(Fields& fields) override;

    /// Takes the item over and destroys it on arrival, after telling `onLanded`. The target is in fractions of the
    /// screen.
    void PlayBonusAnim(SceneObject& item, const RewardFlight& flight, Vec2 target, std::function<void()> onLanded = {});
    /// Whether a badge is still waiting or on its way.
    bool IsBusy() const;

private:
    Routine Fly(Handle<SceneObject> item, Vec3 start, Vec2 target, float delay, std::function<void()> onLanded);
    /// Moves a start down, a badge at a time, until no badge that is still about is in the way.
    Vec3 ClearStart(Vec3 start);

    Handle<Box> m_BonusContainerTr;
    float m_BonusDuration = 1;
    Curve m_BonusMoveCurve;
    float m_BonusScaleFactor = 1;
    Curve m_BonusScaleCurve;
    /// The opacity over the flight of what carries a fade group in a badge, such as its amount, which the counter
    /// counts up once the badge has landed on its icon.
    std::optional<Curve> m_BonusFadeCurve;
    float m_BonusSpacing = 0;
    Vec2 m_BonusReach;

    std::vector<Handle<SceneObject>> m_Flying;
    float m_LastDeparture = -INFINITY;
    /// When the last badge that waits for no landing arrives.
    float m_LastLanding = -INFINITY;
};

}  // namespace brindlemar
