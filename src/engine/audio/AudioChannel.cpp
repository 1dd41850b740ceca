/*
 * Plays clips on the platform's audio device and keeps the voice ids, so that later volume changes
 * reach sounds already playing. Both setters go through ApplyVolume, which works out the volume of
 * the loop and of each recorded shot afresh.
 */
#include "engine/audio/AudioChannel.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/content/Fields.h"
#include "platform/Platform.h"

namespace brindlemar {
namespace {

AudioDevice& Device() {
    return Engine::Current().GetPlatform().GetAudio();
}

}  // namespace

void AudioChannel::Describe(Fields& fields) {
    fields("volume", m_Volume);
}

void AudioChannel::PlayOnce(const AudioClip& clip, float volumeScale) {
    if (!clip) return;
    // Finished shots are cleared out only here, when another is about to be added.
    std::erase_if(m_Shots, [](const Shot& shot) { return !Device().IsPlaying(shot.voice); });
    // The scale is kept with the voice because ApplyVolume needs it: 0.5 under a channel volume of
    // 0.8 plays at 0.4.
    m_Shots.push_back({Device().Play(clip.File(), AudibleVolume() * volumeScale, Playback::Once), volumeScale});
}

void AudioChannel::PlayLoop(const AudioClip& clip) {
    StopLoop();
    if (clip) m_Loop = Device().Play(clip.File(), AudibleVolume(), Playback::Loop);
}

void AudioChannel::StopLoop() {
    Device().Stop(std::exchange(m_Loop, VoiceId::None));
}

void AudioChannel::SetVolume(float volume) {
    m_Volume = volume;
    ApplyVolume();
}

void AudioChannel::SetMuted(bool muted) {
    m_IsMuted = muted;
    ApplyVolume();
}

void AudioChannel::ApplyVolume() const {
    Device().SetVolume(m_Loop, AudibleVolume());
    for (const Shot& shot : m_Shots) Device().SetVolume(shot.voice, AudibleVolume() * shot.volumeScale);
}

}  // namespace brindlemar
