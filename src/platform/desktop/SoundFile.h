#pragma once

#include <filesystem>
#include <span>

#include <SDL_mixer.h>

namespace brindlemar {

/// A WAV file as the build renders them, mapped rather than read, so that a minute of music starts as quickly as a tap.
class SoundFile {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr Uint16 kFormat = AUDIO_S16LSB;
    static constexpr int kChannels = 2;

    /// The mixer must be open in the format above. A file that cannot be used is reported, and has no chunk.
    explicit SoundFile(const std::filesystem::path& file);
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile();

    Mix_Chunk* Chunk() const { return m_Chunk; }

private:
    std::span<Uint8> m_Bytes;
    Mix_Chunk* m_Chunk = nullptr;
};

}  // namespace brindlemar
