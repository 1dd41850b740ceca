#include "foundation/sound/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioChannel.h"
#include "engine/content/Fields.h"
#include "foundation/save/SaveManager.h"

namespace brindlemar {

void SoundManager::Sound::Describe(Fields& fields) {
    fields.Required("key", m_SoundKey);
    fields("key", m_SoundSource);  // a recipe is named after the key it is played by
    fields("volume", m_Volume);
}

void SoundManager::Describe(Fields& fields) {
    fields("sounds", m_Sounds);
    const auto isFirstOfItsKey = [this](const Sound& sound) { return Find(sound.m_SoundKey) == &sound; };
    fields.Check("sounds", std::ranges::all_of(m_Sounds, isFirstOfItsKey), "has a key twice");
    fields("musicSource", m_MusicSource);
    fields("sfxSource", m_SFXSource);
}

void SoundManager::OnWake() {
    EnableSoundMusic(SaveManager::Instance()->IsSoundMusicEnabled());
    EnableSoundSFX(SaveManager::Instance()->IsSoundSFXEnabled());
}

void SoundManager::PlaySFX(std::string_view key, float volumeScale) {
    if (const Sound* sound = Find(key)) m_SFXSource->PlayOnce(sound->m_SoundSource, sound->m_Volume * volumeScale);
}

void SoundManager::PlayMusicLoop(std::string_view key) {
    const Sound* music = Find(key);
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
    m_SFXSource->SetVolume(1);
}

const SoundManager::Sound* SoundManager::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_Sounds, key, &Sound::m_SoundKey);
    return found == m_Sounds.end() ? nullptr : &*found;
}

void PlaySFX(std::string_view key) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySFX(key);
}

void PlayUITap() {
    PlaySFX("UITap");
}

}  // namespace brindlemar
