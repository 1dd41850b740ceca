#pragma once

#include <filesystem>

namespace brindlemar {

/// One playing of a sound. Ids are never reused, so it is harmless to speak of a voice that has ended.
enum class VoiceId { None };

enum class Playback { Once, Loop };

/// Mixes any number of WAV files. Volumes run from 0 to 1.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual VoiceId Play(const std::filesystem::path& file, float volume, Playback playback) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace brindlemar
