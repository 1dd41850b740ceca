#pragma once

#include "foundation/SingletonMB.h"
#include "run/GamePhase.h"

namespace brindlemar {

/// Holds the phase of the game and announces every change, even to the same phase.
class FSMManager : public SingletonMB<FSMManager> {
public:
    /// The previous and the new phase. Its handlers still read the previous one in `CurrentPhase`.
    static inline Event<GamePhase, GamePhase> onGamePhaseChanged;

    GamePhase CurrentPhase() const { return m_CurrentPhase; }

    void ChangePhase(GamePhase phase) {
        onGamePhaseChanged.Raise(m_CurrentPhase, phase);
        m_CurrentPhase = phase;
    }

private:
    GamePhase m_CurrentPhase = GamePhase::PREPARATION;
};

}  // namespace brindlemar
