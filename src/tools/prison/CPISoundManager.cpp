/*
 * Finds sounds by key and plays them through separate handles for music, looped effects and single
 * effects.
 */
#include "tools/prison/CPISoundManager.h"

#include "engine/Time.h"
#include "engine/audio/AudioChannel.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void CPISoundManager::Describe(Fields& fields) {
    fields("sounds", m_Sounds);
    fields("musicSource", m_MusicSource);
    fields("sfxLoopSource", m_SFXLoopSource);
    fields("sfxSource", m_SFXSource);
    fields("sfxDelay", m_SFXDelay);
}

void CPISoundManager::PlayLoop(AudioChannel& channel, std::string_view key) const {
    const Sound* sound = m_Sounds.Find(key);
    // An unknown key leaves the channel alone, so a loop already running goes on.
    if (!sound) return;
    channel.SetVolume(sound->m_Volume);
    channel.PlayLoop(sound->m_SoundSource);
}

void CPISoundManager::StopMusicLoop() const {
    m_MusicSource->StopLoop();
}

void CPISoundManager::StopSFXLoop() const {
    m_SFXLoopSource->StopLoop();
}

void CPISoundManager::PlaySFX(std::string_view key, float volumeScale) {
    const Sound* sound = m_Sounds.Find(key);
    // The gap is shared by all keys: with a delay of 0.1, an effect 0.05 after another is dropped.
    // A dropped one does not store its time, so it does not lengthen the wait.
    if (!sound || Time::RealNow() - m_LastSFXTime < m_SFXDelay) return;
    m_LastSFXTime = Time::RealNow();
    m_SFXSource->PlayOnce(sound->m_SoundSource, sound->m_Volume * volumeScale);
}

}  // namespace brindlemar
