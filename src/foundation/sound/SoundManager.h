#pragma once

#include <string_view>

#include "foundation/SingletonMB.h"
#include "foundation/sound/SoundList.h"

namespace brindlemar {

class AudioChannel;

/// Plays sounds by key, on one looping music channel and one channel of overlapping effects, and keeps the player's
/// switch for each. An unknown key plays nothing.
class SoundManager : public SingletonMB<SoundManager> {
public:
    void Describe(Fields& fields) override;

    void PlaySFX(std::string_view key, float volumeScale = 1);
    void PlayMusicLoop(std::string_view key);
    void StopMusicLoop();

    void EnableSoundMusic(bool enabled);
    void EnableSoundSFX(bool enabled);
    /// For after something else has had the output: the music starts over and both channels have their own volume.
    void ResetConfiguration();

private:
    void OnWake() override;

    SoundList m_Sounds;
    Handle<AudioChannel> m_MusicSource;
    Handle<AudioChannel> m_SFXSource;
    /// None while no music plays.
    const Sound* m_Music = nullptr;
};

/// Short for the scene's sound manager playing that effect; silent in a scene without one.
void PlaySFX(std::string_view key);

/// The sound of a button.
void PlayUITap();

}  // namespace brindlemar
