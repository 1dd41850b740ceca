#pragma once

#include <string_view>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace brindlemar {

/// What an age is called until it has been reached.
inline constexpr std::string_view kUnknownAgeName = "???";

/// Fills the timeline popup with the ages of the current timeline, to browse or to travel along.
class EvolutionTimeline : public Component {
public:
    void Describe(Fields& fields) override;

    void Browse() const;
    /// Travels from the current age to the next and reveals it: to be started before the position moves.
    void PlayEvolveAnim();

private:
    Routine Travel();

    float m_EvolveAnimStartDelay = 0;
    float m_EvolveAnimDuration = 0;
    Curve m_EvolveAnimCurve;
};

}  // namespace brindlemar
