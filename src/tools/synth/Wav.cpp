/*
 * Writes the 44 bytes of a WAV header and then the samples, left before right, into a string. The
 * sizes in the header are computed from the frame count beforehand, so nothing has to be patched
 * afterwards.
 */
#include "tools/synth/Wav.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace brindlemar::synth {

namespace {

constexpr std::uint16_t kUncompressed = 1;
constexpr std::uint16_t kChannels = 2;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBytesPerFrame = kChannels * kBitsPerSample / 8;
constexpr std::uint32_t kFormatSize = 16;
// What follows the size field itself: 4 bytes for "WAVE", 8 + 16 for the format chunk and 8 for
// the head of the data chunk.
constexpr std::uint32_t kHeaderSizeAfterRiff = 36;

template <typename Integer>
void AppendLittleEndian(std::string& bytes, Integer value) {
    // The argument's type decides how many bytes are written, and shifting makes the order
    // independent of the machine.
    for (std::size_t i = 0; i < sizeof value; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::int16_t Quantise(float sample) {
    // Clamping comes before the conversion, so loud samples flatten instead of wrapping. The scale
    // is symmetric: 1 gives 32767, -1 gives -32767.
    constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale));
}

}  // namespace

std::string EncodeWav(const Audio& audio) {
    const auto dataSize = static_cast<std::uint32_t>(audio.size() * kBytesPerFrame);

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderSizeAfterRiff + dataSize);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatSize);
    AppendLittleEndian(bytes, kUncompressed);
    AppendLittleEndian(bytes, kChannels);
    // The width is spelled out because the header needs four bytes here, whatever type the
    // constant has.
    AppendLittleEndian<std::uint32_t>(bytes, kSampleRate);
    AppendLittleEndian<std::uint32_t>(bytes, kSampleRate * kBytesPerFrame);
    AppendLittleEndian(bytes, kBytesPerFrame);
    AppendLittleEndian(bytes, kBitsPerSample);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize);
    for (const Frame frame : audio) {
        AppendLittleEndian(bytes, Quantise(frame.left));
        AppendLittleEndian(bytes, Quantise(frame.right));
    }
    return bytes;
}

}  // namespace brindlemar::synth
