#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "platform/AudioDevice.h"

namespace brindlemar {

/// One loop and any number of overlapping one-shots under a common volume. Muting silences them without stopping
/// them. The loop ends with the channel, while one-shots ring out, so a tap that changes the scene is still heard.
class AudioChannel : public Component {
public:
    void PlayOnce(const AudioClip& clip, float volumeScale = 1);
    /// Replaces the loop that was playing, from the beginning.
    void PlayLoop(const AudioClip& clip);
    void StopLoop();
    bool IsLooping() const { return m_Loop != VoiceId::None; }

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    void SetMuted(bool muted);

    void Describe(Fields& fields) override;
    void OnDestroy() override { StopLoop(); }

private:
    struct Shot {
        VoiceId voice;
        float volumeScale;
    };

    float AudibleVolume() const { return m_IsMuted ? 0 : m_Volume; }
    void ApplyVolume() const;

    float m_Volume = 1;
    bool m_IsMuted = false;
    VoiceId m_Loop = VoiceId::None;
    std::vector<Shot> m_Shots;
};

}  // namespace brindlemar
