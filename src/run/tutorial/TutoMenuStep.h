#pragma once

#include <optional>

#include "run/tutorial/TutoStep.h"

namespace brindlemar {

/// Base of the steps that lead the player to a screen of the main menu.
class TutoMenuStep : public TutoStep {
public:
    void Describe(Fields& fields) override;

protected:
    /// A phase that puts a tap mask on a button and sends the hand to it.
    void LeadTo(const SceneObject& button, Vec2 maskSize, const TutoLine& line, Stance stance);

private:
    /// In fractions of the screen.
    Vec2 m_HandFromPosPercent;
    /// The hand's turn, in degrees, when it should come at its button another way than its template's: from above, so
    /// as to leave the label beneath a tab's icon in sight.
    std::optional<float> m_HandAngle;
};

}  // namespace brindlemar
