#pragma once

#include "run/tutorial/TutoStep.h"

namespace brindlemar {

class GridGPEntity;
class GridGPObject;

/// Base of the steps that play during a run. They stop game time, and lock the board except while they await a drag.
class TutoRunStep : public TutoStep {
public:
    void Play() override;

protected:
    /// Where the entity shows on the screen, with some room around it.
    static Bounds GetEntityUISize(const GridGPEntity& entity);
    static void Highlight(const GridGPEntity& entity);

    void Say(const TutoLine& line, Stance stance, Await await) override;
    /// A phase that puts a tap mask on the buy button.
    void AskToBuy(const TutoLine& line, Stance stance, Vec2 maskSize);
    virtual void OnPieceBought(GridGPObject*) {}

private:
    void OnEnded() override;
    /// The end of a run takes away the pieces that the lesson is about; a later run gives it again.
    void Abandon();
    Routine AskOncePriceIsShown();
};

}  // namespace brindlemar
