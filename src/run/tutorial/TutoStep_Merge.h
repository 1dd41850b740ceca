/*
 * Declares a lesson that joins a piece handed in from outside with one bought during the step.
 */
#pragma once

#include "run/tutorial/TutoRunStep.h"

namespace brindlemar {

/// Has the player buy a second piece and merge it with the first.
class TutoStep_Merge : public TutoRunStep {
public:
    void Describe(Fields& fields) override;
    void Play() override;

    // Call before the Block phase, which highlights this piece.
    void SetMergeDest(GridGPObject& piece);

private:
    enum class Phase { Intro, Buy, Block, Merge };

    void Enter(Phase phase);
    void AskToMerge();
    void OnValidationButton() override;
    void OnMaskButton() override;
    void OnPieceBought(GridGPObject* piece) override;
    void OnObjectMerged(GridGPObject* dragged, GridGPObject* target, GridGPObject* result);

    TutoLine m_IntroLine;
    TutoLine m_BuyLine;
    Vec2 m_BuyMaskSize;
    TutoLine m_BlockLine;
    TutoLine m_MergeLine;
    Phase m_Phase = Phase::Intro;
    // Filled when the piece is bought. AskToMerge may then exchange it with m_MergeDest, so after
    // that it means the piece to drag, not necessarily the bought one.
    Handle<GridGPObject> m_MergeOrigin;
    Handle<GridGPObject> m_MergeDest;
};

}  // namespace brindlemar
