#pragma once

#include <array>
#include <map>

#include "platform/AudioDevice.h"
#include "platform/desktop/SoundFile.h"

namespace brindlemar {

/// The machine's speakers. Where it has none, every call does nothing and the game runs silent.
class SdlAudio final : public AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;

    void SetPaused(bool paused);

    VoiceId Play(const std::filesystem::path& file, float volume, Playback playback) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    static constexpr int kChannels = 32;

    int ClaimChannel();
    /// The mixer's channel on which the voice sounds, or -1.
    int ChannelOf(VoiceId voice) const;

    bool m_IsOpen = false;
    std::map<std::filesystem::path, SoundFile> m_Sounds;
    std::array<VoiceId, kChannels> m_Voices{};
    int m_LastVoice = 0;
};

}  // namespace brindlemar
