#pragma once

namespace brindlemar {

/// Lets SQLite read a database with its write-ahead log as it always reads them, through files that it can neither
/// write, truncate, delete nor lock, and with the log's index in memory rather than in a file beside them: however the
/// reading goes, nothing on the disk changes.
namespace SealedReading {

/// The name under which SQLite knows this way of reading, which it learns at the first call. A database opened through
/// it must be opened read-only, and put in exclusive locking mode before its first read, which keeps the log's index in
/// memory.
const char* FileSystem();

}  // namespace SealedReading
}  // namespace brindlemar
