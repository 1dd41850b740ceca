#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "foundation/View.h"

namespace brindlemar {

class Box;
struct RewardFlight;

/// The layer over the screens on which rewards fly to their counters, in real time.
class BonusFeedbacksView : public View<BonusFeedbacksView> {
public:
    void Describe(Fields& fields) override;

    /// Takes the item over and destroys it on arrival. The target is in fractions of the screen.
    void PlayBonusAnim(SceneObject& item, const RewardFlight& flight, Vec2 target);

private:
    Routine Fly(Handle<SceneObject> item, Vec3 start, Vec2 target);

    Handle<Box> m_BonusContainerTr;
    float m_BonusDuration = 1;
    Curve m_BonusMoveCurve;
    float m_BonusScaleFactor = 1;
    Curve m_BonusScaleCurve;
};

}  // namespace brindlemar
