#pragma once

namespace brindlemar {

/// Decides when the reward button under the board offers a free piece.
class BonusPieceOffer {
public:
    void OnWaveStarted(int waveIndex);
    void Take() { ++m_TakenCount; }
    bool IsOpen() const;

private:
    bool m_IsInWaveWindow = false;
    int m_TakenCount = 0;
};

}  // namespace brindlemar
