#pragma once

#include "run/tutorial/TutoRunStep.h"

namespace brindlemar {

/// Greets the player, shows the first weapon and says what the battle is for.
class TutoStep_Intro : public TutoRunStep {
public:
    void Describe(Fields& fields) override;
    void Play() override;

private:
    enum class Phase { Welcome, Weapon, Kill };

    void Enter(Phase phase);
    void OnValidationButton() override;

    TutoLine m_WelcomeLine;
    TutoLine m_WeaponLine;
    Vec2 m_WeaponMaskSize;
    TutoLine m_KillLine;
    Phase m_Phase = Phase::Welcome;
};

}  // namespace brindlemar
