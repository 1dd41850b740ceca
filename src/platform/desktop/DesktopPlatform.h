#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/Platform.h"
#include "platform/store/Preferences.h"

namespace brindlemar {

struct Bitmap;

/// The player's own machine: a window, speakers, a mouse or a touch screen, and the clock on the wall.
class DesktopPlatform final : public Platform {
public:
    /// Throws `StartupError` without a display, or when another game has the data folder.
    DesktopPlatform(const char* title, const std::filesystem::path& dataFolder);
    ~DesktopPlatform() override;

    /// The player's language as the system has it, also for a game that could not start.
    static SystemLocale ReadLocale();

    void SetIcon(const Bitmap& icon);
    /// Sleeps until a frame is due and returns the seconds since the last one. While the window is hidden no time
    /// passes, and a frame is due only when there is an event to deliver.
    float AwaitFrame();
    bool IsHidden() const { return m_IsHidden; }

    std::vector<InputEvent> PollEvents() override;
    void SetTextEntry(bool enabled) override;
    glm::ivec2 WindowPixels() const override;
    Gpu& GetGpu() override;
    AudioDevice& GetAudio() override;
    void PlayHaptic(Haptic strength) override;
    Preferences& GetPreferences() override { return m_Preferences; }
    LocalTime Now() const override;
    SystemLocale Locale() const override { return m_Locale; }

private:
    struct Devices;

    Preferences m_Preferences;
    std::unique_ptr<Devices> m_Devices;
    SystemLocale m_Locale;
    std::chrono::steady_clock::time_point m_LastFrame = std::chrono::steady_clock::now();
    bool m_IsHidden = false;
};

}  // namespace brindlemar
