#include "platform/store/WriteAheadLog.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <span>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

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

/// The log's file, read by offset. A frame comes whole or not at all, as SQLite reads it.
class Reader {
public:
    explicit Reader(const std::filesystem::path& file) : m_Descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat status {};
        if (m_Descriptor < 0 || fstat(m_Descriptor, &status) != 0) {
            const int reason = errno;
            if (m_Descriptor >= 0) close(m_Descriptor);
            throw DatabaseError(fmt::format("{} cannot be read: {}", file.string(), std::strerror(reason)), false);
        }
        m_Size = static_cast<std::uint64_t>(status.st_size);
        m_File = file;
    }
    ~Reader() { close(m_Descriptor); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    std::uint64_t Size() const { return m_Size; }

    /// `count` bytes from `at`, all of which the file holds.
    Bytes At(std::uint64_t at, std::size_t count) {
        m_Bytes.resize(count);
        for (std::size_t got = 0; got < count;) {
            const ssize_t read = pread(m_Descriptor, m_Bytes.data() + got, count - got, static_cast<off_t>(at + got));
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) {
                const std::string reason = read < 0 ? std::strerror(errno) : "it was cut short while it was read";
                throw DatabaseError(fmt::format("{} cannot be read: {}", m_File.string(), reason), false);
            }
            got += static_cast<std::size_t>(read);
        }
        return m_Bytes;
    }

    /// Where the file next holds anything but a hole, from `at` on; nothing, where only holes follow.
    std::optional<std::uint64_t> NextData(std::uint64_t at) const {
        const off_t found = lseek(m_Descriptor, static_cast<off_t>(at), SEEK_DATA);
        if (found >= 0) return static_cast<std::uint64_t>(found);
        // A file system that cannot tell has no holes to skip.
        return errno == ENXIO ? std::nullopt : std::optional(at);
    }

private:
    int m_Descriptor;
    std::uint64_t m_Size = 0;
    std::filesystem::path m_File;
    std::vector<unsigned char> m_Bytes;
};

/// What SQLite's index beside the log says of this round of it.
struct Index {
    /// The frames committed: SQLite brings it up to date once a commit's frames are written.
    std::uint32_t frames;
    /// The frames a checkpoint has copied into the database.
    std::uint32_t copied;
};

/// What the index says, where it is whole and of this round of the log.
std::optional<Index> ReadIndex(const std::filesystem::path& index, Bytes logHeader) {
    std::ifstream in(index, std::ios::binary);
    // Two copies of its header, then the checkpoint's record, all in the byte order of the machine that wrote it.
    constexpr std::size_t kCopyBytes = 48;
    constexpr std::size_t kCopiedAt = 2 * kCopyBytes;
    std::array<unsigned char, kCopiedAt + 4> bytes{};
    if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) return std::nullopt;
    const Bytes copy = Bytes(bytes).first(kCopyBytes);
    if (!std::ranges::equal(copy, Bytes(bytes).subspan(kCopyBytes, kCopyBytes))) return std::nullopt;
    constexpr bool kIsBigEndian = std::endian::native == std::endian::big;
    const auto word = [&](Bytes from, std::size_t at) {
        return kIsBigEndian ? BigEndian(from, at) : LittleEndian(from, at);
    };
    const bool isInitialised = copy[12] == 1;
    if (word(copy, 0) != kVersion || !isInitialised ||
        Checksum().Over(copy.first(40), kIsBigEndian) != Checksum{word(copy, 40), word(copy, 44)})
        return std::nullopt;
    // Its salts are the log's own bytes, and another round's are another log's.
    if (!std::ranges::equal(copy.subspan(32, 8), logHeader.subspan(16, 8))) return std::nullopt;
    return Index{word(copy, 16), word(bytes, kCopiedAt)};
}

}  // namespace

Finding Examine(const std::filesystem::path& file, const std::filesystem::path& indexFile) {
    Reader in(file);
    if (in.Size() < kHeaderBytes) return {Contents::Nothing, ""};
    const std::optional<Header> header = ReadHeader(in.At(0, kHeaderBytes));
    const std::optional<Index> indexed =
        header && !indexFile.empty() ? ReadIndex(indexFile, in.At(0, kHeaderBytes)) : std::nullopt;
    if (!header) {
        // A header alone, sound or not, heads no write.
        return in.Size() == kHeaderBytes ? Finding{Contents::Nothing, ""} : Finding{Contents::Damage, "at its start"};
    }
    const std::uint64_t frameBytes = kFrameHeaderBytes + header->pageBytes;
    const std::uint64_t frames = (in.Size() - kHeaderBytes) / frameBytes;
    const auto frameAt = [&](std::uint64_t index) { return kHeaderBytes + index * frameBytes; };

    // SQLite reads up to the first frame that does not run on, and keeps what the last commit before it wrote. The rest
    // is a transaction cut short, or frames of an earlier round of the log, which carry other salts, unless a frame of
    // this round runs on after it: then it was damaged after it was written.
    std::array<Checksum, 2> before = {header->checksum, header->checksum};
    Finding finding{Contents::Nothing, ""};
    std::optional<std::uint64_t> broken;
    bool isBrokenCommit = false;
    // Past the break, a frame of no round of this log cannot run on, and its page counts only should the next one be of
    // this log: it is read then, from the checksum it would have run on from.
    bool isLastUnread = false;
    Checksum unreadFrom;
    // The frames up to the last commit that SQLite reads.
    std::uint64_t readFrames = 0;
    const auto damage = [&](std::uint64_t at) {
        Finding found{Contents::Damage, fmt::format("at frame {}", at)};
        found.readFrames = readFrames;
        if (indexed) found.copiedFrames = indexed->copied;
        return found;
    };
    for (std::uint64_t index = 0; index < frames; ++index) {
        const Bytes frameHeader = in.At(frameAt(index), kFrameHeaderBytes);
        const bool isOfThisLog = BigEndian(frameHeader, 0) != 0 && BigEndian(frameHeader, 8) == header->salts[0] &&
                                 BigEndian(frameHeader, 12) == header->salts[1];
        // A commit frame carries the database's size in pages; any other frame, 0.
        const std::uint32_t committedPages = BigEndian(frameHeader, 4);
        const bool isCommit = committedPages != 0;
        const Checksum stored = Checksum::StoredAt(frameHeader, 16);
        if (broken && !isOfThisLog) {
            isLastUnread = true;
            unreadFrom = before[0];
            before[0] = stored;
            // Frames wholly within a hole of the file are zeros, of no round: two or more of them leave nothing to run
            // on from but zeros, which a checksum over zeros keeps.
            const std::optional<std::uint64_t> data = in.NextData(frameAt(index + 1));
            if (!data) break;
            if (const std::uint64_t next = (*data - kHeaderBytes) / frameBytes; next >= index + 3) {
                index = next - 1;
                unreadFrom = {};
                before = {};
            }
            continue;
        }
        if (isLastUnread) before[1] = Worked(unreadFrom, in.At(frameAt(index - 1), frameBytes), *header);
        isLastUnread = false;
        const Bytes bytes = in.At(frameAt(index), frameBytes);
        const std::array worked = {Worked(before[0], bytes, *header), Worked(before[1], bytes, *header)};
        const bool runsOn = isOfThisLog && std::ranges::find(worked, stored) != worked.end();
        if (!broken) {
            if (runsOn) {
                if (isCommit) {
                    finding.contents = Contents::Writes;
                    finding.committedBytes = std::uint64_t{committedPages} * header->pageBytes;
                    readFrames = index + 1;
                }
            } else {
                broken = index + 1;
                isBrokenCommit = isOfThisLog && isCommit;
            }
        } else if (runsOn && (isCommit || isBrokenCommit)) {
            return damage(*broken);
        }
        // A frame that does not run on may be whole but for its checksum, or its checksum whole but for the rest.
        before = {stored, worked[0]};
    }
    // Which only damage could leave, in the last commit's last frame, or where no frame of this round is whole after
    // it.
    if (indexed && indexed->frames > readFrames) return damage(broken.value_or(readFrames + 1));
    return finding;
}

}  // namespace brindlemar::WriteAheadLog
