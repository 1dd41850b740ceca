#pragma once

#include "foundation/SingletonMB.h"
#include "platform/Platform.h"

namespace brindlemar {

/// Turns requests for haptic feedback into at most one haptic a frame, the strongest first. A request that comes too
/// soon after the last of its strength waits its turn.
class VibrationManager : public SingletonMB<VibrationManager> {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateFrame() override;

    void PlayLightHaptic() { m_Light.isRequested = m_CanPlayHaptic; }
    void PlayMediumHaptic() { m_Medium.isRequested = m_CanPlayHaptic; }
    void PlayHardHaptic() { m_Hard.isRequested = m_CanPlayHaptic; }

    void EnableVibrations(bool enabled);
    bool IsVibrationEnabled() const;

private:
    struct Strength {
        Haptic preset;
        float minInterval = 0;
        float lastTime = 0;
        bool isRequested = false;
    };

    Strength m_Light{Haptic::Light};
    Strength m_Medium{Haptic::Medium};
    Strength m_Hard{Haptic::Heavy};
    bool m_CanPlayHaptic = false;
};

}  // namespace brindlemar
