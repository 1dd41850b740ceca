#pragma once

#include "run/tutorial/TutoMenuStep.h"

namespace brindlemar {

/// Leads the player to the evolution screen: a tab of its own with collectible weapons, else part of the upgrade tab.
class TutoStep_Evolution : public TutoMenuStep {
public:
    void Describe(Fields& fields) override;
    void Play() override;

private:
    enum class Phase { PanelUpgrade, SubPanelEvolution, PanelEvolution };

    void Enter(Phase phase);
    void OnMaskButton() override;

    TutoLine m_PanelUpgradeLine;
    Vec2 m_PanelUpgradeMaskSize;
    TutoLine m_SubPanelEvolutionLine;
    Vec2 m_SubPanelEvolutionMaskSize;
    TutoLine m_PanelEvolutionLine;
    Vec2 m_PanelEvolutionMaskSize;
    Phase m_Phase = Phase::PanelUpgrade;
};

}  // namespace brindlemar
