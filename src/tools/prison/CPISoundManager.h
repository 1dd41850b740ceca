#pragma once

#include <limits>

#include "foundation/SingletonMB.h"
#include "foundation/sound/SoundList.h"

namespace brindlemar {

class AudioChannel;

/// The prison scene's own sounds: an alarm loop, an effect loop, and effects that are kept from piling up.
class CPISoundManager : public SingletonMB<CPISoundManager> {
public:
    void Describe(Fields& fields) override;

    void PlayMusicLoop(std::string_view key) const { PlayLoop(*m_MusicSource, key); }
    void PlaySFXLoop(std::string_view key) const { PlayLoop(*m_SFXLoopSource, key); }
    void StopMusicLoop() const;
    void StopSFXLoop() const;
    /// Plays nothing when it follows the last effect too closely.
    void PlaySFX(std::string_view key, float volumeScale = 1);

private:
    void PlayLoop(AudioChannel& channel, std::string_view key) const;

    SoundList m_Sounds;
    Handle<AudioChannel> m_MusicSource;
    Handle<AudioChannel> m_SFXLoopSource;
    Handle<AudioChannel> m_SFXSource;
    float m_SFXDelay = 0;
    /// The first effect plays however soon it comes.
    float m_LastSFXTime = -std::numeric_limits<float>::infinity();
};

}  // namespace brindlemar
