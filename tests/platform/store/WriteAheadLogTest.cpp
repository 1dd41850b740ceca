#include <chrono>
#include <ctime>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/store/Database.h"
#include "platform/store/WriteAheadLog.h"
#include "support/TemporaryFolder.h"

namespace brindlemar {
namespace {

using Contents = WriteAheadLog::Contents;

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameBytes = 24 + 4096;

/// The log that SQLite keeps beside a file as `write` goes on, taken while it is still open.
std::string LogOf(const std::function<void(Database&)>& write) {
    const TemporaryFolder folder;
    Database file(folder.Path() / "save.db", Database::Access::ReadWrite);
    file.Run("PRAGMA page_size = 4096");
    file.Run("PRAGMA journal_mode = WAL");
    file.Run("CREATE TABLE notes(text)");
    // Three saves, each a few frames: a row too large for one page runs on over others.
    for (int save = 0; save < 3; ++save) file.Run("INSERT INTO notes VALUES (randomblob(6000))");
    write(file);
    return folder.Read("save.db-wal");
}

std::string Flipped(std::string log, std::size_t at) {
    log.at(at) = static_cast<char>(log.at(at) ^ 0x10);
    return log;
}

/// What a write-back lost after a loss of power leaves: zeros where `count` bytes from `at` should be.
std::string Zeroed(std::string log, std::size_t at, std::size_t count) {
    log.replace(at, count, count, '\0');
    return log;
}

std::size_t Frames(const std::string& log) {
    return (log.size() - kHeaderBytes) / kFrameBytes;
}

/// The offset of a byte within a frame, counted from 0.
std::size_t InFrame(std::size_t frame, std::size_t at) {
    return kHeaderBytes + frame * kFrameBytes + at;
}

TEST(WriteAheadLogTest, CommittedWritesThatWillNotAllBeReadAreDamageAndNothingElseIs) {
    const std::string saved = LogOf([](Database&) {});
    ASSERT_GE(Frames(saved), 6U);
    const std::size_t last = Frames(saved) - 1;
    // A transaction larger than the cache spills its pages into the log before it commits.
    const auto cutShortAfter = [](std::string_view checkpoint) {
        return LogOf([checkpoint](Database& file) {
            file.Run(checkpoint.data());
            file.Run("PRAGMA cache_size = 2");
            file.Run("BEGIN");
            for (int row = 0; row < 20; ++row) file.Run("INSERT INTO notes VALUES (randomblob(6000))");
        });
    };
    const std::string cutShort = cutShortAfter("SELECT 1");
    ASSERT_GT(Frames(cutShort), Frames(saved));
    // Once the log is emptied, the next transaction starts it anew.
    const std::string cutShortAlone = cutShortAfter("PRAGMA wal_checkpoint(TRUNCATE)");
    ASSERT_GT(Frames(cutShortAlone), 1U);
    // Once the log has been checkpointed, the next save writes it again from its start, over what it held.
    const std::string rewound = LogOf([](Database& file) {
        file.Run("PRAGMA wal_checkpoint(RESTART)");
        file.Run("INSERT INTO notes VALUES ('short')");
    });
    ASSERT_EQ(Frames(rewound), Frames(saved));

    const struct {
        const char* what;
        std::string log;
        Contents contents;
    } cases[] = {
        {"sound", saved, Contents::Writes},
        {"shorter than a header", saved.substr(0, 10), Contents::Nothing},
        {"a header alone", saved.substr(0, kHeaderBytes), Contents::Nothing},
        {"damage in the header's salt", Flipped(saved, 17), Contents::Damage},
        {"damage in the header's magic", Flipped(saved, 0), Contents::Damage},
        {"damage in the first frame's page", Flipped(saved, InFrame(0, 100)), Contents::Damage},
        {"damage in a middle frame's page", Flipped(saved, InFrame(last / 2, 3000)), Contents::Damage},
        {"damage in a middle frame's checksum", Flipped(saved, InFrame(last - 1, 20)), Contents::Damage},
        {"damage in a middle frame's salt", Flipped(saved, InFrame(last - 1, 9)), Contents::Damage},
        {"half a page zeroed within a late frame", Zeroed(saved, InFrame(last - 2, 1024), 2048), Contents::Damage},
        {"half a page zeroed over a middle frame's header", Zeroed(saved, InFrame(2, 0) - 1024, 2048),
         Contents::Damage},
        {"three frames zeroed in the middle", Zeroed(saved, InFrame(1, 0), 3 * kFrameBytes), Contents::Damage},
        {"torn in its last frame", saved.substr(0, InFrame(last, 1000)), Contents::Writes},
        {"a transaction cut short", cutShort, Contents::Writes},
        {"a transaction cut short alone", cutShortAlone, Contents::Nothing},
        {"a transaction cut short and torn", Flipped(cutShort, InFrame(Frames(cutShort) - 2, 50)), Contents::Writes},
        {"rewound over an earlier round", rewound, Contents::Writes},
        {"rewound, with damage in the earlier round", Flipped(rewound, InFrame(Frames(rewound) - 2, 50)),
         Contents::Writes},
    };
    const TemporaryFolder folder;
    for (const auto& [what, log, contents] : cases) {
        const WriteAheadLog::Finding finding = WriteAheadLog::Examine(folder.Write("save.db-wal", log));
        EXPECT_EQ(finding.contents, contents) << what;
        EXPECT_EQ(finding.where.empty(), contents != Contents::Damage) << what;
    }
}

/// The processor time that `work` takes this thread.
std::chrono::nanoseconds ProcessorTime(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const auto start = now();
    work();
    return now() - start;
}

TEST(WriteAheadLogTest, HolesInTheFileAreNotReadFrameByFrame) {
    const std::string saved = LogOf([](Database& file) {
        for (int save = 0; save < 6; ++save) file.Run("INSERT INTO notes VALUES (randomblob(6000))");
    });
    constexpr std::uint64_t kTail = 2ULL << 30;
    const struct {
        const char* what;
        std::string log;
        /// Where a hole is punched, and how long it is.
        std::uint64_t at;
        std::uint64_t bytes;
        Contents contents;
    } cases[] = {
        // The size that a loss of power may leave, without what was to be written there.
        {"a sound log, then 2 GiB that were never written", saved, saved.size(), kTail, Contents::Writes},
        {"a damaged log, then 2 GiB that were never written", Flipped(saved, InFrame(1, 100)), saved.size(), kTail,
         Contents::Damage},
        {"frames lost in the middle", saved, 4 * 4096, 5 * 4096, Contents::Damage},
    };
    const TemporaryFolder folder;
    for (const auto& [what, log, at, bytes, contents] : cases) {
        SCOPED_TRACE(what);
        const std::filesystem::path file = folder.Write("save.db-wal", log);
        if (at == log.size()) {
            std::filesystem::resize_file(file, at + bytes);
        } else {
            const int descriptor = open(file.c_str(), O_WRONLY);
            ASSERT_EQ(fallocate(descriptor, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, static_cast<off_t>(at),
                                static_cast<off_t>(bytes)),
                      0);
            close(descriptor);
        }
        WriteAheadLog::Finding finding;
        EXPECT_LT(ProcessorTime([&] { finding = WriteAheadLog::Examine(file); }), std::chrono::milliseconds(200));
        EXPECT_EQ(finding.contents, contents);
    }
}

}  // namespace
}  // namespace brindlemar
