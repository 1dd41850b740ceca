/*
 * Combines a wave window, checked as each wave starts, with a cap on pieces taken, checked at each
 * query.
 */
#include "run/board/BonusPieceOffer.h"

#include "foundation/remote/FeatureRecords.h"

namespace brindlemar {
namespace {

using Conditions = RemoteClasses::BonusBlockConditions;

constexpr int kNoBound = -1;

}  // namespace

void BonusPieceOffer::OnWaveStarted(int waveIndex) {
    const int lastWave = Conditions::GetConfig().maxBonusBlockWaveIndex;
    // Both bounds are inclusive: 3 and 5 admit waves 3 to 5, while 3 and -1 admit every wave from
    // 3 on.
    m_IsBonusBlockRVAvailable =
        waveIndex >= Conditions::GetConfig().minBonusBlockWaveIndex && (lastWave == kNoBound || waveIndex <= lastWave);
}

bool BonusPieceOffer::IsOpen() const {
    return m_IsBonusBlockRVAvailable && m_BonusBlockRVCount < Conditions::GetConfig().maxBonusBlockCountByRun;
}

}  // namespace brindlemar
