/*
 * Sends orbs at pieces and applies a malus, a return to a drop slot or a stun on arrival. The
 * values of a strike are stored before the base Init, since that starts the flight.
 */
#include "battle/orbs/PieceOrbs.h"

#include "run/board/BottomGP.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {

void PieceOrb::Init(GridGPObject& piece) {
    m_GridObject = &piece;
    Play(piece.Object());
}

void PieceOrb::PlayEffect() {
    // A doomed piece can still be reached through its handle, so both are checked.
    if (m_GridObject && !m_GridObject->Object().IsDoomed()) Strike(*m_GridObject);
}

void BossOrb_BlockMalus::Init(GridGPObject& piece, int malus) {
    m_Malus = malus;
    PieceOrb::Init(piece);
}

void BossOrb_BlockMalus::Strike(GridGPObject& piece) {
    piece.ApplyMalus(m_Malus);
}

void BossOrb_BlockToReserve::Strike(GridGPObject& piece) {
    // Free slots and attachment are read on arrival, because both can change during the flight.
    const std::vector<GridGPDropSlot*> freeSlots = BottomGP::Instance()->GetFreeDropSlots();
    if (piece.IsAttachedToGrid() && !freeSlots.empty()) piece.ReturnToDropSlot(freeSlots.front());
}

void BossOrb_StunBlock::Init(GridGPObject& piece, float stunDuration) {
    m_StunDuration = stunDuration;
    PieceOrb::Init(piece);
}

void BossOrb_StunBlock::Strike(GridGPObject& piece) {
    piece.Stun(m_StunDuration);
}

}  // namespace brindlemar
