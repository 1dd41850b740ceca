#include "platform/store/SealedReading.h"

#include <sqlite3.h>

namespace brindlemar::SealedReading {
namespace {

/// What SQLite holds of an open file: ours first, then the one that the system's own way of reading opened, which
/// does the reading.
struct alignas(8) File {
    sqlite3_file base;
    bool isSealed;

    sqlite3_file* Inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File& Of(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}

const sqlite3_io_methods* InnerMethods(sqlite3_file* file) {
    return Of(file).Inner()->pMethods;
}

sqlite3_vfs* System(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

/// Calls the inner file's method, but for the database and its journals answers `kSealed` in its place, unless that is
/// `kPassed`.
constexpr int kPassed = -1;
template <auto kMethod, int kSealed = kPassed>
struct Through;
template <class... Arguments, int (*sqlite3_io_methods::*kMethod)(sqlite3_file*, Arguments...), int kSealed>
struct Through<kMethod, kSealed> {
    static int Call(sqlite3_file* file, Arguments... arguments) {
        if (kSealed != kPassed && Of(file).isSealed) return kSealed;
        return (InnerMethods(file)->*kMethod)(Of(file).Inner(), arguments...);
    }
};

const sqlite3_io_methods kMethods = {
    .iVersion = 1,
    .xClose = Through<&sqlite3_io_methods::xClose>::Call,
    .xRead = Through<&sqlite3_io_methods::xRead>::Call,
    .xWrite = Through<&sqlite3_io_methods::xWrite, SQLITE_READONLY>::Call,
    .xTruncate = Through<&sqlite3_io_methods::xTruncate, SQLITE_READONLY>::Call,
    // With nothing written, there is nothing to sync.
    .xSync = Through<&sqlite3_io_methods::xSync, SQLITE_OK>::Call,
    .xFileSize = Through<&sqlite3_io_methods::xFileSize>::Call,
    // The game's own lock keeps other games away while it reads.
    .xLock = Through<&sqlite3_io_methods::xLock, SQLITE_OK>::Call,
    .xUnlock = Through<&sqlite3_io_methods::xUnlock, SQLITE_OK>::Call,
    .xCheckReservedLock =
        [](sqlite3_file* file, int* isReserved) {
            *isReserved = 0;
            return Through<&sqlite3_io_methods::xCheckReservedLock, SQLITE_OK>::Call(file, isReserved);
        },
    // None that could change the file, such as one that makes room ahead of writes.
    .xFileControl = Through<&sqlite3_io_methods::xFileControl, SQLITE_NOTFOUND>::Call,
    .xSectorSize = Through<&sqlite3_io_methods::xSectorSize>::Call,
    .xDeviceCharacteristics = Through<&sqlite3_io_methods::xDeviceCharacteristics>::Call,
    // Without the methods of shared memory, SQLite keeps the log's index in its own memory.
};

/// The database and its journals, which stay as they are; anything else is a scratch file of SQLite's own.
constexpr int kSealedKinds =
    SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL;

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File& sealed = Of(file);
    sealed.base.pMethods = nullptr;
    sealed.isSealed = (flags & kSealedKinds) != 0;
    if (sealed.isSealed) {
        // Each opened as the database, which is opened as it is: run by the system's administrator, SQLite would give
        // a journal the database's owner.
        flags &= ~(kSealedKinds | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE |
                   SQLITE_OPEN_DELETEONCLOSE);
        flags |= SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READONLY;
    }
    const int result = System(vfs)->xOpen(System(vfs), name, sealed.Inner(), flags, outFlags);
    // Closed through ours from now on, even after a failure, once the inner file has methods to close it with.
    if (sealed.Inner()->pMethods != nullptr) sealed.base.pMethods = &kMethods;
    return result;
}

/// What the system's own way of reading does.
template <auto kMethod>
struct ToSystem;
template <class Result, class... Arguments, Result (*sqlite3_vfs::*kMethod)(sqlite3_vfs*, Arguments...)>
struct ToSystem<kMethod> {
    static Result Call(sqlite3_vfs* vfs, Arguments... arguments) {
        return (System(vfs)->*kMethod)(System(vfs), arguments...);
    }
};

sqlite3_vfs Made(sqlite3_vfs* system) {
    return {
        .iVersion = 2,
        .szOsFile = static_cast<int>(sizeof(File)) + system->szOsFile,
        .mxPathname = system->mxPathname,
        .pNext = nullptr,
        .zName = "brindlemar-sealed",
        .pAppData = system,
        .xOpen = Open,
        .xDelete = [](sqlite3_vfs*, const char*, int) { return SQLITE_IOERR_DELETE; },
        .xAccess = ToSystem<&sqlite3_vfs::xAccess>::Call,
        .xFullPathname = ToSystem<&sqlite3_vfs::xFullPathname>::Call,
        .xDlOpen = ToSystem<&sqlite3_vfs::xDlOpen>::Call,
        .xDlError = ToSystem<&sqlite3_vfs::xDlError>::Call,
        .xDlSym = ToSystem<&sqlite3_vfs::xDlSym>::Call,
        .xDlClose = ToSystem<&sqlite3_vfs::xDlClose>::Call,
        .xRandomness = ToSystem<&sqlite3_vfs::xRandomness>::Call,
        .xSleep = ToSystem<&sqlite3_vfs::xSleep>::Call,
        .xCurrentTime = ToSystem<&sqlite3_vfs::xCurrentTime>::Call,
        .xGetLastError = ToSystem<&sqlite3_vfs::xGetLastError>::Call,
        .xCurrentTimeInt64 = ToSystem<&sqlite3_vfs::xCurrentTimeInt64>::Call,
        .xSetSystemCall = nullptr,
        .xGetSystemCall = nullptr,
        .xNextSystemCall = nullptr,
    };
}

}  // namespace

const char* FileSystem() {
    static sqlite3_vfs vfs = Made(sqlite3_vfs_find(nullptr));
    static const int registered = sqlite3_vfs_register(&vfs, 0);
    (void)registered;
    return vfs.zName;
}

}  // namespace brindlemar::SealedReading
