#pragma once

#include <string>

#include "engine/content/DataAsset.h"

namespace brindlemar {

/// A bonus whose state survives restarts. The asset itself never changes: whoever runs the bonus works on a copy.
class TimedBonusData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    void LoadState();
    /// Flushes the store.
    void Activate();
    bool IsActive() const { return m_IsActive; }
    /// In whole minutes, as in "15 min".
    std::string GetDurationStr() const;

    std::string m_Key;

private:
    float m_Duration = 0;
    bool m_IsActive = false;
    float m_RemainingTime = 0;
};

}  // namespace brindlemar
