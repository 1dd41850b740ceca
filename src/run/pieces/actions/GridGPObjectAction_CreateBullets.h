#pragma once

#include "run/pieces/actions/GridGPObjectAction.h"

namespace brindlemar {

/// Adds bullets to the conveyor: twice as many with each merge level, less the malus, and never fewer than one.
class GridGPObjectAction_CreateBullets : public GridGPObjectAction {
public:
    void Describe(Fields& fields) override;

    int GetDisplayedBulletCount() const;
    float EvaluateBulletCount(const Estimate& estimate, float bullets, float multiplier) const override;

    int GetMergeLevel() const override { return m_MergeLevel; }
    void SetMergeLevel(int level) override { m_MergeLevel = level; }
    /// The malus already taken is not counted.
    bool CanApplyMalus(int malus) const override { return MergedBulletCount() > malus; }
    void ApplyMalus(int malus) override { m_Malus += malus; }

private:
    void OnPlay(const FlowHit& hit) override;
    int MergedBulletCount() const;

    int m_BulletCount = 1;
    int m_MergeLevel = 0;
    int m_Malus = 0;
};

}  // namespace brindlemar
