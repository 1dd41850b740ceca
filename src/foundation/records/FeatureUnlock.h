#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace brindlemar {

class Fields;

/// A gate that opens a feature, once, when the player has come far enough, and announces it.
struct FeatureUnlock {
    std::string m_FeatureKey;
    int m_TimelineIndex = 0;
    int m_AgeIndex = 0;
    int m_LevelIndex = 0;
    bool m_DisableUnlockPopup = false;
    std::string m_UnlockHeaderLocKey;
    std::string m_UnlockDescLocKey;
    Sprite m_UnlockIcon;

    void Describe(Fields& fields);

    /// Whether the saved progress has reached the gate.
    bool EvaluateUnlock() const;
    bool IsUnlocked() const;
    void Unlock() const;
    /// Opens the gate if it is shut and has been reached; tells whether it is open afterwards.
    bool UnlockIfReached() const;
};

}  // namespace brindlemar
