/*
 * Holds haptic requests as one flag per strength and, late in the frame, plays the strongest one
 * whose interval has passed. Repeated requests of one strength before it plays merge into a single
 * haptic.
 */
#include "foundation/sound/VibrationManager.h"

#include "engine/Device.h"
#include "engine/Time.h"
#include "engine/content/Fields.h"
#include "foundation/save/SaveManager.h"

namespace brindlemar {

void VibrationManager::Describe(Fields& fields) {
    fields("minLightFrequency", m_Light.minInterval);
    fields("minMediumFrequency", m_Medium.minInterval);
    fields("minHardFrequency", m_Hard.minInterval);
}

void VibrationManager::OnStart() {
    m_CanPlayHaptic = IsVibrationEnabled();
}

void VibrationManager::OnLateFrame() {
    for (Strength* strength : {&m_Hard, &m_Medium, &m_Light}) {
        // With an interval of 0.5, a request made 0.2 after the last haptic of its strength keeps
        // its flag, and the next weaker strength gets its chance.
        if (!strength->isRequested || Time::Now() - strength->lastTime <= strength->minInterval) continue;
        strength->isRequested = false;
        strength->lastTime = Time::Now();
        Device::PlayHaptic(strength->preset);
        // Weaker requests keep their flags and compete again next frame.
        return;
    }
}

void VibrationManager::EnableVibrations(bool enabled) {
    SaveManager::Instance()->SetVibrationEnabled(enabled);
    m_CanPlayHaptic = enabled;
}

bool VibrationManager::IsVibrationEnabled() const {
    return SaveManager::Instance()->IsVibrationEnabled();
}

}  // namespace brindlemar
