/*
 * Looks a key up in the sound list and hands the clip to the music or the effects channel.
 * Switches and volume are kept apart: a switch mutes its channel and is written to the save, while
 * volume comes from the sound being played. The current music is remembered as a pointer into the
 * list, which is what lets it be started again.
 */
#include "foundation/sound/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioChannel.h"
#include "engine/content/Fields.h"
#include "foundation/save/SaveManager.h"

namespace brindlemar {

void SoundManager::Describe(Fields& fields) {
    fields("sounds", m_Sounds);
    fields("musicSource", m_MusicSource);
    fields("sfxSource", m_SFXSource);
}

void SoundManager::OnWake() {
    // Going through the setter mutes the channel to match the save; it also writes the same value
    // back and forces a save.
    EnableSoundMusic(SaveManager::Instance()->IsSoundMusicEnabled());
    EnableSoundSFX(SaveManager::Instance()->IsSoundSFXEnabled());
}

void SoundManager::PlaySFX(std::string_view key, float volumeScale) {
    if (const Sound* sound = m_Sounds.Find(key))
        m_SFXSource->PlayOnce(sound->m_SoundSource, sound->m_Volume * volumeScale);
}

void SoundManager::PlayMusicLoop(std::string_view key) {
    const Sound* music = m_Sounds.Find(key);
    // An unknown key leaves the music that is already playing as it is.
    if (!music) return;
    m_Music = music;
    m_MusicSource->SetVolume(music->m_Volume);
    m_MusicSource->PlayLoop(music->m_SoundSource);
}

void SoundManager::StopMusicLoop() {
    m_Music = nullptr;
    m_MusicSource->StopLoop();
}

void SoundManager::EnableSoundMusic(bool enabled) {
    m_MusicSource->SetMuted(!enabled);
    SaveManager::Instance()->SetSoundMusicEnabled(enabled);
    SaveManager::Instance()->ForceSave();
}

void SoundManager::EnableSoundSFX(bool enabled) {
    m_SFXSource->SetMuted(!enabled);
    SaveManager::Instance()->SetSoundSFXEnabled(enabled);
    SaveManager::Instance()->ForceSave();
}

void SoundManager::ResetConfiguration() {
    if (m_Music) PlayMusicLoop(m_Music->m_SoundKey);
    // Effects bring their own volume with each PlayOnce, so the channel itself goes back to 1.
    m_SFXSource->SetVolume(1);
}

void PlaySFX(std::string_view key) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySFX(key);
}

void PlayUITap() {
    PlaySFX("UITap");
}

}  // namespace brindlemar
