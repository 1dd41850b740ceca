#pragma once

#include "playtest/bot/BoardPlan.h"

namespace brindlemar {

class Playtest;

/// The bot's hand on the board: it merges, lays out and sells pieces, opens blockers, and thinks only when the board
/// has changed.
class BoardPlayer {
public:
    explicit BoardPlayer(Playtest& game) : m_Game(game) {}

    /// Makes one move; false when the board is as good as it can make it, or does not answer.
    bool Act();
    /// Whether the silver is wanted for a blocker rather than for another piece.
    bool IsSaving() const { return m_WantedBlocker != nullptr; }

private:
    bool Perform(const Move& move);
    bool OpenBlocker();
    bool NoticeChange();

    Playtest& m_Game;
    BoardPlan m_Plan;
    /// The board that `m_Plan` goes on from.
    std::size_t m_Fingerprint = 0;
    bool m_IsSettled = false;
    Handle<GridGPBlocker> m_WantedBlocker;
};

/// Drags the piece as the move says; false when the piece or its partner is gone, or something covers it.
bool MakeMove(Playtest& game, const Move& move);

}  // namespace brindlemar
