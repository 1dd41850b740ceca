#pragma once

#include <filesystem>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/LocalTime.h"
#include "platform/Platform.h"
#include "platform/SoftwareGpu.h"
#include "platform/store/Preferences.h"

namespace brindlemar {

/// A machine without a window or a speaker, whose input, clock and language are whatever its owner says.
class HeadlessPlatform final : public Platform, private AudioDevice {
public:
    struct Settings {
        glm::ivec2 windowPixels{540, 960};
        /// Without one, the preferences last as long as the platform.
        std::filesystem::path dataFolder;
        LocalTime now = *LocalTime::Parse("2026-03-01 12:00:00");
        SystemLocale locale;
        /// The record of sounds and haptics grows for as long as the platform lives.
        bool keepsRecord = true;
    };

    /// A sound that was asked for. One played once is over at once; a loop lasts until it is stopped.
    struct Sound {
        std::string name;
        float volume;
        bool isLooping;
    };

    HeadlessPlatform();
    explicit HeadlessPlatform(const Settings& settings);

    /// The event arrives with the next frame.
    void Send(InputEvent event) { m_Events.push_back(std::move(event)); }
    void Resize(glm::ivec2 windowPixels);
    /// The clock stands still between calls.
    void SetNow(LocalTime now) { m_Now = now; }

    /// The frame drawn last.
    const Bitmap& Picture() const { return m_Gpu.Frame(); }
    const std::vector<Sound>& Sounds() const { return m_Sounds; }
    const std::vector<Haptic>& Haptics() const { return m_Haptics; }

    std::vector<InputEvent> PollEvents() override;
    void SetTextEntry(bool) override {}
    glm::ivec2 WindowPixels() const override { return m_WindowPixels; }
    Gpu& GetGpu() override { return m_Gpu; }
    AudioDevice& GetAudio() override { return *this; }
    void PlayHaptic(Haptic strength) override;
    Preferences& GetPreferences() override { return m_Preferences; }
    LocalTime Now() const override { return m_Now; }
    SystemLocale Locale() const override { return m_Locale; }

private:
    VoiceId Play(const std::filesystem::path& file, float volume, Playback playback) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

    glm::ivec2 m_WindowPixels;
    LocalTime m_Now;
    SystemLocale m_Locale;
    bool m_KeepsRecord;
    SoftwareGpu m_Gpu;
    Preferences m_Preferences;
    std::vector<InputEvent> m_Events;
    std::vector<Sound> m_Sounds;
    std::vector<Haptic> m_Haptics;
};

}  // namespace brindlemar
