/*
 * Plays sound files on the mixer's fixed set of channels. `Play` loads a file on first use, claims
 * a channel and notes a fresh voice id in that channel's slot; the other calls find the channel
 * again through the id. Once a channel is reused, the old id matches no slot and calls with it do
 * nothing.
 */
#include "platform/desktop/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/Log.h"

namespace brindlemar {
namespace {

constexpr int kBufferFrames = 1024;

int MixerVolume(float volume) {
    // On the mixer's scale of 0 to 128, a volume of 0.5 becomes 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// No change of format is allowed: SDL then converts as it plays, and the files can be mixed as they are.
SdlAudio::SdlAudio()
    : m_IsOpen(Mix_OpenAudioDevice(SoundFile::kSampleRate, SoundFile::kFormat, SoundFile::kChannels, kBufferFrames,
                                   nullptr, 0) == 0) {
    if (m_IsOpen) {
        Mix_AllocateChannels(kChannels);
    } else {
        Log::Warning("No audio device ({}): the game runs silent.", Mix_GetError());
    }
}

SdlAudio::~SdlAudio() {
    // Left to itself the map would be destroyed only after this body, with the mixer already
    // closed.
    m_Sounds.clear();
    if (m_IsOpen) Mix_CloseAudio();
}

void SdlAudio::SetPaused(bool paused) {
    if (m_IsOpen) (paused ? Mix_Pause : Mix_Resume)(-1);
}

VoiceId SdlAudio::Play(const std::filesystem::path& file, float volume, Playback playback) {
    Mix_Chunk* sound = m_IsOpen ? m_Sounds.try_emplace(file, file).first->second.Chunk() : nullptr;
    const int channel = sound ? ClaimChannel() : -1;
    if (channel < 0) return VoiceId::None;

    // The group has to be set anew at each play, since `ClaimChannel` goes by it to tell effects
    // from loops.
    Mix_GroupChannel(channel, static_cast<int>(playback));
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, sound, playback == Playback::Loop ? -1 : 0);
    return m_Voices[channel] = static_cast<VoiceId>(++m_LastVoice);
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudio::Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
    return ChannelOf(voice) >= 0;
}

int SdlAudio::ClaimChannel() {
    const int idle = Mix_GroupAvailable(-1);
    // In a din the oldest effect gives way; a loop never does.
    return idle >= 0 ? idle : Mix_GroupOldest(static_cast<int>(Playback::Once));
}

int SdlAudio::ChannelOf(VoiceId voice) const {
    // A voice not found gives `kChannels`, which the bounds check turns down. `Mix_Playing` turns
    // down one that has finished but still has its slot; a paused one counts as playing.
    const auto channel = static_cast<int>(std::ranges::find(m_Voices, voice) - m_Voices.begin());
    return voice != VoiceId::None && channel < kChannels && Mix_Playing(channel) ? channel : -1;
}

}  // namespace brindlemar
