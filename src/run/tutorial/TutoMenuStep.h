#pragma once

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
};

}  // namespace brindlemar
