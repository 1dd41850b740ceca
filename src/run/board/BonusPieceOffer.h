#pragma once

namespace brindlemar {

/// Decides when the reward button under the board offers a free piece.
class BonusPieceOffer {
public:
    void OnWaveStarted(int waveIndex);
    void Take() { ++m_BonusBlockRVCount; }
    bool IsOpen() const;

private:
    bool m_IsBonusBlockRVAvailable = false;
    int m_BonusBlockRVCount = 0;
};

}  // namespace brindlemar
