#pragma once

#include "run/tutorial/TutoRunStep.h"

namespace brindlemar {

class GridGPDropSlot;
class GridGPSlot;

/// Has the player buy a first piece and put it where the first weapon's bullets enter the grid.
class TutoStep_DragAndDrop : public TutoRunStep {
public:
    void Describe(Fields& fields) override;
    void Play() override;

private:
    enum class Phase { Buy, Block, DragAndDrop };

    void Enter(Phase phase);
    void AskToDrag();
    void OnMaskButton() override;
    void OnPieceBought(GridGPObject* piece) override;
    void OnValidationButton() override;
    void OnObjectReleased(GridGPObject* piece, GridGPDropSlot* dropSlot, GridGPSlot* cell);

    TutoLine m_BuyLine;
    Vec2 m_BuyMaskSize;
    TutoLine m_BlockLine;
    TutoLine m_DragAndDropLine;
    Phase m_Phase = Phase::Buy;
    Handle<GridGPObject> m_Object;
    Handle<GridGPSlot> m_Slot;
};

}  // namespace brindlemar
