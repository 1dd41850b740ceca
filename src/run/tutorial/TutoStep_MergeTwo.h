#pragma once

#include "run/tutorial/TutoRunStep.h"

namespace brindlemar {

/// Shows two merged pieces that could merge again, and leaves the deed to the player.
class TutoStep_MergeTwo : public TutoRunStep {
public:
    void Describe(Fields& fields) override;
    void Play() override;

    void SetMergeObjects(GridGPObject& origin, GridGPObject& destination);

private:
    Routine ShowPair();
    void OnValidationButton() override;

    TutoLine m_MergeLine;
    Handle<GridGPObject> m_MergeOrigin;
    Handle<GridGPObject> m_MergeDest;
};

}  // namespace brindlemar
