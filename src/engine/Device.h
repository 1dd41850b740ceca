#pragma once

#include "platform/LocalTime.h"
#include "platform/Platform.h"
#include "platform/store/Preferences.h"

/// The machine that the running game is on.
namespace brindlemar::Device {

Preferences& Store();
LocalTime Now();
SystemLocale Locale();
void PlayHaptic(Haptic strength);

}  // namespace brindlemar::Device
