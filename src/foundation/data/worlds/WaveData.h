#pragma once

#include <vector>

#include "engine/content/DataAsset.h"

namespace brindlemar {

/// The enemies of one wave and the stretch of lane they are spread over.
struct WaveData {
    struct WavePart {
        /// Into the world's enemies.
        int m_EnemyIndex = 0;
        int m_EnemyCount = 0;

        /// Authored as the kind's name and the count: `grunt: 3`.
        void Describe(Fields& fields);
    };

    float m_StartDelay = 0;
    float m_Distance = 0;
    std::vector<WavePart> m_Parts;

    /// Set by the balancing.
    float m_Power = 0;
    float m_Tankiness = 0;

    void Describe(Fields& fields);
};

/// A level's waves, authored once for all the levels that play them.
class WaveListData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    std::vector<WaveData> m_Waves;
};

}  // namespace brindlemar
