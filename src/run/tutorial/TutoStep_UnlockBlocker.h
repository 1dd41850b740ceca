#pragma once

#include "run/tutorial/TutoRunStep.h"

namespace brindlemar {

class GridGPBlocker;

/// Has the player buy a piece that finds no room, then pays for the first blocker to be opened.
class TutoStep_UnlockBlocker : public TutoRunStep {
public:
    void Describe(Fields& fields) override;
    void Play() override;

    void SetBlocker(GridGPBlocker& blocker);

private:
    enum class Phase { Buy, NoSpace, BuySpace, UnlockBlocker, Outro };

    void Enter(Phase phase);
    void ShowLackOfSpace();
    void AskToUnlock();
    void OnMaskButton() override;
    void OnPieceBought(GridGPObject* piece) override;
    void OnValidationButton() override;

    TutoLine m_BuyLine;
    Vec2 m_BuyMaskSize;
    TutoLine m_NoSpaceLine;
    Vec2 m_NoSpaceLineMaskSize;
    TutoLine m_BuySpaceLine;
    TutoLine m_UnlockBlockerLine;
    TutoLine m_OutroLine;
    Phase m_Phase = Phase::Buy;
    Handle<GridGPObject> m_Object;
    Handle<GridGPBlocker> m_Blocker;
};

}  // namespace brindlemar
