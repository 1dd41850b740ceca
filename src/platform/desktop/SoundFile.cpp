/*
 * Maps a WAV file into memory, checks its fixed 44-byte header and hands the samples behind it to
 * SDL_mixer in place. The chunk borrows the mapping, so both live and end together.
 */
#include "platform/desktop/SoundFile.h"

#include <string_view>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/Log.h"

namespace brindlemar {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kBytesPerFrame = 4;
/// The header between the two lengths: uncompressed, stereo, 44,100 frames a second, 16 bits.
constexpr std::string_view kDescription = "WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0data"sv;
constexpr std::size_t kDescriptionOffset = 8;

std::span<Uint8> Map(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {};
    const auto size = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END));
    // The mapping outlasts the descriptor. An empty file fails here, as a length of 0 is invalid,
    // and so ends up like a missing one.
    void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (bytes == MAP_FAILED) return {};
    // The mixer's thread must never wait for the disk.
    madvise(bytes, size, MADV_WILLNEED);
    return {static_cast<Uint8*>(bytes), size};
}

}  // namespace

SoundFile::SoundFile(const std::filesystem::path& file) : m_Bytes(Map(file)) {
    const std::string_view text(reinterpret_cast<const char*>(m_Bytes.data()), m_Bytes.size());
    // The size is tested first, since `substr` throws when the offset lies past the end.
    if (text.size() <= kHeaderSize || !text.substr(kDescriptionOffset).starts_with(kDescription)) {
        Log::Error("{}: is missing, or is not 16-bit stereo at {} Hz", file.string(), kSampleRate);
        return;
    }
    // Drops a partial last frame: 10 bytes of sound give 10 / 4 * 4 = 8.
    const std::size_t length = (text.size() - kHeaderSize) / kBytesPerFrame * kBytesPerFrame;
    m_Chunk = Mix_QuickLoad_RAW(&m_Bytes[kHeaderSize], static_cast<Uint32>(length));
}

SoundFile::~SoundFile() {
    // Before the unmapping, because this stops channels still playing from those bytes.
    Mix_FreeChunk(m_Chunk);
    if (!m_Bytes.empty()) munmap(m_Bytes.data(), m_Bytes.size());
}

}  // namespace brindlemar
