#include "platform/store/WriteAheadLog.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <span>
#include <vector>

#include <fmt/core.h>

#include "platform/store/Database.h"

namespace brindlemar::WriteAheadLog {
namespace {

// The log's layout: a header, then frames, each a frame header and one page. Numbers are big-endian.
constexpr std::uint32_t kMagic = 0x377f0682;  // its lowest bit tells the byte order of the checksums' words
constexpr std::uint32_t kVersion = 3007000;
constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::uint32_t kSmallestPage = 512;
constexpr std::uint32_t kLargestPage = 65536;

using Bytes = std::span<const unsigned char>;

std::uint32_t BigEndian(Bytes bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
}

std::uint32_t LittleEndian(Bytes bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at + 3]) << 24 | static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 1]) << 8 | static_cast<std::uint32_t>(bytes[at]);
}

struct Checksum {
    std::uint32_t first = 0;
    std::uint32_t second = 0;

    bool operator==(const Checksum&) const = default;

    /// Each checksum runs on from the one before it, over pairs of words.
    Checksum Over(Bytes bytes, bool isBigEndian) const {
        Checksum sum = *this;
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            sum.first += (isBigEndian ? BigEndian(bytes, at) : LittleEndian(bytes, at)) + sum.second;
            sum.second += (isBigEndian ? BigEndian(bytes, at + 4) : LittleEndian(bytes, at + 4)) + sum.first;
        }
        return sum;
    }

    static Checksum StoredAt(Bytes bytes, std::size_t at) { return {BigEndian(bytes, at), BigEndian(bytes, at + 4)}; }
};

struct Header {
    bool isBigEndian;
    std::uint32_t pageBytes;
    std::array<std::uint32_t, 2> salts;
    Checksum checksum;
};

std::optional<Header> ReadHeader(Bytes bytes) {
    const std::uint32_t magic = BigEndian(bytes, 0);
    const std::uint32_t pageBytes = BigEndian(bytes, 8);
    if ((magic & ~1U) != kMagic || BigEndian(bytes, 4) != kVersion) return std::nullopt;
    if (pageBytes < kSmallestPage || pageBytes > kLargestPage || (pageBytes & (pageBytes - 1)) != 0)
        return std::nullopt;
    const Header header{
        (magic & 1) != 0, pageBytes, {BigEndian(bytes, 16), BigEndian(bytes, 20)}, Checksum::StoredAt(bytes, 24)};
    if (Checksum().Over(bytes.first(24), header.isBigEndian) != header.checksum) return std::nullopt;
    return header;
}

/// What a frame's checksum comes to, run on from `before`.
Checksum Worked(Checksum before, Bytes frame, const Header& header) {
    return before.Over(frame.first(8), header.isBigEndian).Over(frame.subspan(kFrameHeaderBytes), header.isBigEndian);
}

}  // namespace

Finding Examine(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DatabaseError(fmt::format("{} cannot be read: {}", file.string(), std::strerror(errno)), false);
    std::vector<unsigned char> bytes(kHeaderBytes);
    const auto readInto = [&](std::size_t count) {
        bytes.resize(count);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
        return static_cast<std::size_t>(in.gcount()) == count;
    };
    if (!readInto(kHeaderBytes)) return {Contents::Nothing, ""};
    const std::optional<Header> header = ReadHeader(bytes);
    if (!header) {
        // A header alone, sound or not, heads no write.
        const bool isAlone = in.peek() == std::ifstream::traits_type::eof();
        return isAlone ? Finding{Contents::Nothing, ""} : Finding{Contents::Damage, "at its start"};
    }

    // SQLite reads up to the first frame that does not run on, and keeps what the last commit before it wrote. The rest
    // is a transaction cut short, or frames of an earlier round of the log, which carry other salts, unless a frame of
    // this round runs on after it: then it was damaged after it was written.
    std::array<Checksum, 2> before = {header->checksum, header->checksum};
    Finding finding{Contents::Nothing, ""};
    std::optional<int> broken;
    bool isBrokenCommit = false;
    for (int number = 1; readInto(kFrameHeaderBytes + header->pageBytes); ++number) {
        const bool isOfThisLog = BigEndian(bytes, 0) != 0 && BigEndian(bytes, 8) == header->salts[0] &&
                                 BigEndian(bytes, 12) == header->salts[1];
        const bool isCommit = BigEndian(bytes, 4) != 0;
        const Checksum stored = Checksum::StoredAt(bytes, 16);
        const std::array worked = {Worked(before[0], bytes, *header), Worked(before[1], bytes, *header)};
        const bool runsOn = isOfThisLog && std::ranges::find(worked, stored) != worked.end();
        if (!broken) {
            if (runsOn) {
                if (isCommit) finding.contents = Contents::Writes;
            } else {
                broken = number;
                isBrokenCommit = isOfThisLog && isCommit;
            }
        } else if (runsOn && (isCommit || isBrokenCommit)) {
            return {Contents::Damage, fmt::format("at frame {}", *broken)};
        }
        // A frame that does not run on may be whole but for its checksum, or its checksum whole but for the rest.
        before = {stored, worked[0]};
    }
    return finding;
}

}  // namespace brindlemar::WriteAheadLog
