/*
 * Plays the part of a device in memory: input waits in a queue until PollEvents hands it out and
 * empties it, and sounds and haptics go into lists. A sound's id is its place in the list plus
 * one, so entries must never be removed or reordered.
 */
#include "platform/HeadlessPlatform.h"

#include <utility>

namespace brindlemar {
namespace {

// The first sound has id 1 and index 0. None is 0 and would wrap to a huge index, so IsPlaying
// rules it out first.
std::size_t IndexOf(VoiceId voice) {
    return static_cast<std::size_t>(voice) - 1;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform() : HeadlessPlatform(Settings{}) {}

HeadlessPlatform::HeadlessPlatform(const Settings& settings)
    : m_WindowPixels(settings.windowPixels),
      m_Now(settings.now),
      m_Locale(settings.locale),
      m_KeepsRecord(settings.keepsRecord),
      m_Gpu(settings.windowPixels),
      m_Preferences(settings.dataFolder.empty() ? Preferences() : Preferences(settings.dataFolder)) {}

void HeadlessPlatform::Resize(glm::ivec2 windowPixels) {
    m_WindowPixels = windowPixels;
    m_Gpu.Resize(windowPixels);
}

std::vector<InputEvent> HeadlessPlatform::PollEvents() {
    return std::exchange(m_Events, {});
}

void HeadlessPlatform::PlayHaptic(Haptic strength) {
    if (m_KeepsRecord) m_Haptics.push_back(strength);
}

VoiceId HeadlessPlatform::Play(const std::filesystem::path& file, float volume, Playback playback) {
    // With None as its id, later calls on this voice do nothing.
    if (!m_KeepsRecord) return VoiceId::None;
    m_Sounds.push_back({file.stem().string(), volume, playback == Playback::Loop});
    return static_cast<VoiceId>(m_Sounds.size());
}

void HeadlessPlatform::SetVolume(VoiceId voice, float volume) {
    if (IsPlaying(voice)) m_Sounds[IndexOf(voice)].volume = volume;
}

void HeadlessPlatform::Stop(VoiceId voice) {
    if (IsPlaying(voice)) m_Sounds[IndexOf(voice)].isLooping = false;
}

bool HeadlessPlatform::IsPlaying(VoiceId voice) const {
    return voice != VoiceId::None && m_Sounds[IndexOf(voice)].isLooping;
}

}  // namespace brindlemar
