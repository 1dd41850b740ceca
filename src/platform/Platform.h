#pragma once

#include <string>
#include <vector>

#include "platform/InputEvent.h"

namespace brindlemar {

class AudioDevice;
class Gpu;
class LocalTime;
class Preferences;

enum class Haptic { Light, Medium, Heavy };

/// The player's language and way of writing numbers, as the system has them.
struct SystemLocale {
    std::string language = "en";  ///< ISO 639, in lower case.
    std::string country;          ///< ISO 3166, in upper case; empty when unknown.
    std::string decimalSeparator = ".";
};

/// Everything the game asks of the machine it runs on. The engine is handed one, so tests can supply their own.
class Platform {
public:
    virtual ~Platform() = default;

    virtual std::vector<InputEvent> PollEvents() = 0;
    /// On while a text field has the keyboard, which lets the system offer its input method.
    virtual void SetTextEntry(bool enabled) = 0;

    virtual glm::ivec2 WindowPixels() const = 0;
    virtual Gpu& GetGpu() = 0;
    virtual AudioDevice& GetAudio() = 0;
    virtual void PlayHaptic(Haptic strength) = 0;

    virtual Preferences& GetPreferences() = 0;
    virtual LocalTime Now() const = 0;
    virtual SystemLocale Locale() const = 0;
};

}  // namespace brindlemar
