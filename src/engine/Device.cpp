/*
 * Forwards each call to the running engine's platform, so none of them may be used before an
 * engine exists.
 */
#include "engine/Device.h"

#include "engine/Engine.h"

namespace brindlemar::Device {

Preferences& Store() {
    return Engine::Current().GetPlatform().GetPreferences();
}

LocalTime Now() {
    return Engine::Current().GetPlatform().Now();
}

SystemLocale Locale() {
    return Engine::Current().GetPlatform().Locale();
}

void PlayHaptic(Haptic strength) {
    Engine::Current().GetPlatform().PlayHaptic(strength);
}

}  // namespace brindlemar::Device
