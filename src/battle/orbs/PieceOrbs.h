#pragma once

#include "battle/orbs/BossOrb.h"

namespace brindlemar {

class GridGPObject;

/// An orb aimed at a piece. When that piece is merged or sold meanwhile, it flies on and does nothing.
class PieceOrb : public BossOrb {
public:
    /// Sends it off.
    void Init(GridGPObject& piece);

private:
    void PlayEffect() final;
    virtual void Strike(GridGPObject& piece) = 0;

    Handle<GridGPObject> m_GridObject;
};

/// Weakens a piece.
class BossOrb_BlockMalus : public PieceOrb {
public:
    void Init(GridGPObject& piece, int malus);

private:
    void Strike(GridGPObject& piece) override;

    int m_Malus = 0;
};

/// Knocks a piece off the grid into the first free drop slot, if there still is one.
class BossOrb_BlockToReserve : public PieceOrb {
private:
    void Strike(GridGPObject& piece) override;
};

/// Stuns a piece for a while.
class BossOrb_StunBlock : public PieceOrb {
public:
    void Init(GridGPObject& piece, float stunDuration);

private:
    void Strike(GridGPObject& piece) override;

    float m_StunDuration = 0;
};

}  // namespace brindlemar
