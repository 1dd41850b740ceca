#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

/// The bytes of SQLite's write-ahead log, for crafting damage that SQLite alone would never write.
namespace brindlemar::JournalBytes {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;

inline std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t index = 0; index < 4; ++index) word = word << 8 | static_cast<unsigned char>(bytes[at + index]);
    return word;
}

inline void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t word) {
    for (std::size_t index = 0; index < 4; ++index) bytes[at + index] = static_cast<char>(word >> (24 - 8 * index));
}

inline std::uint32_t WordAt(const std::string& bytes, std::size_t at, bool isBigEndian) {
    if (isBigEndian) return BigEndianAt(bytes, at);
    std::uint32_t word = 0;
    for (std::size_t index = 4; index-- > 0;) word = word << 8 | static_cast<unsigned char>(bytes[at + index]);
    return word;
}

/// The log's checksum, run on from `sum` over the bytes from `at` to `end`.
inline std::pair<std::uint32_t, std::uint32_t> Summed(std::pair<std::uint32_t, std::uint32_t> sum,
                                                      const std::string& bytes, std::size_t at, std::size_t end,
                                                      bool isBigEndian) {
    for (; at + 8 <= end; at += 8) {
        sum.first += WordAt(bytes, at, isBigEndian) + sum.second;
        sum.second += WordAt(bytes, at + 4, isBigEndian) + sum.first;
    }
    return sum;
}

/// A log's frames, as SQLite would take them.
struct Frames {
    std::size_t pageBytes = 0;
    /// How many frames from the start run on from the header, and how many of those end in a commit.
    std::size_t sound = 0;
    std::size_t committed = 0;

    std::size_t Bytes() const { return kFrameHeaderBytes + pageBytes; }
    std::size_t At(std::size_t frame) const { return kHeaderBytes + frame * Bytes(); }
};

inline Frames FramesOf(const std::string& log) {
    Frames frames;
    if (log.size() < kHeaderBytes) return frames;
    frames.pageBytes = BigEndianAt(log, 8);
    const bool isBigEndian = (BigEndianAt(log, 0) & 1) != 0;
    auto sum = Summed({}, log, 0, 24, isBigEndian);
    if (sum != std::pair{BigEndianAt(log, 24), BigEndianAt(log, 28)}) return frames;
    for (std::size_t frame = 0; frames.At(frame + 1) <= log.size(); ++frame) {
        const std::size_t at = frames.At(frame);
        sum = Summed(sum, log, at, at + 8, isBigEndian);
        sum = Summed(sum, log, at + kFrameHeaderBytes, at + frames.Bytes(), isBigEndian);
        const bool isOfThisLog = BigEndianAt(log, at + 8) == BigEndianAt(log, 16) &&
                                 BigEndianAt(log, at + 12) == BigEndianAt(log, 20) && BigEndianAt(log, at) != 0;
        if (!isOfThisLog || sum != std::pair{BigEndianAt(log, at + 16), BigEndianAt(log, at + 20)}) break;
        frames.sound = frame + 1;
        if (BigEndianAt(log, at + 4) != 0) frames.committed = frame + 1;
    }
    return frames;
}

/// The log with its checksums worked out again in the given byte order, once `edit` has changed its header or the
/// frames that ran on, which go on running on if their salts are the header's; what follows them stays as it was.
inline std::string Resummed(std::string log, bool isBigEndian,
                            const std::function<void(std::string&, const Frames&)>& edit) {
    const Frames frames = FramesOf(log);
    edit(log, frames);
    PutBigEndian(log, 0, (BigEndianAt(log, 0) & ~1U) | (isBigEndian ? 1 : 0));
    auto sum = Summed({}, log, 0, 24, isBigEndian);
    PutBigEndian(log, 24, sum.first);
    PutBigEndian(log, 28, sum.second);
    for (std::size_t frame = 0; frame < frames.sound; ++frame) {
        const std::size_t at = frames.At(frame);
        sum = Summed(sum, log, at, at + 8, isBigEndian);
        sum = Summed(sum, log, at + kFrameHeaderBytes, at + frames.Bytes(), isBigEndian);
        PutBigEndian(log, at + 16, sum.first);
        PutBigEndian(log, at + 20, sum.second);
    }
    return log;
}

/// The log with a last commit that claims that the save has that many pages, and, if `isHeaderSizeStale`, with the
/// size in the file's own header out of date, so that SQLite takes the claim.
inline std::string Claiming(const std::string& log, std::uint32_t pages, bool isHeaderSizeStale) {
    return Resummed(log, (BigEndianAt(log, 0) & 1) != 0,
                    [pages, isHeaderSizeStale](std::string& edited, const Frames& sound) {
                        PutBigEndian(edited, sound.At(sound.committed - 1) + 4, pages);
                        if (!isHeaderSizeStale) return;
                        // The size in the file's own header counts only where it was written with the file's latest
                        // change.
                        for (std::size_t frame = sound.committed; frame-- > 0;) {
                            if (BigEndianAt(edited, sound.At(frame)) != 1) continue;
                            PutBigEndian(edited, sound.At(frame) + kFrameHeaderBytes + 92, 12345);
                            break;
                        }
                    });
}

}  // namespace brindlemar::JournalBytes
