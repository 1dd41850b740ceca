#pragma once

#include "run/tutorial/TutoMenuStep.h"

namespace brindlemar {

/// Leads the player to the upgrade tab.
class TutoStep_Upgrade : public TutoMenuStep {
public:
    void Describe(Fields& fields) override;
    void Play() override;

private:
    void OnMaskButton() override;

    TutoLine m_PanelUpgradeLine;
    Vec2 m_PanelUpgradeMaskSize;
};

}  // namespace brindlemar
