/*
 * Looks a name up in two steps: `lstat` tells what the name itself is, and only for a link does
 * `stat` follow it to what stands at the end. Failures of both are sorted by the same error
 * numbers.
 */
#include "platform/Presence.h"

#include <cerrno>

#include <sys/stat.h>

namespace brindlemar {
namespace {

Presence::Kind KindOf(mode_t mode) {
    if (S_ISREG(mode)) return Presence::Kind::File;
    if (S_ISDIR(mode)) return Presence::Kind::Folder;
    if (S_ISLNK(mode)) return Presence::Kind::Link;
    return Presence::Kind::Other;
}

/// What a failed look-up says: a name under a file is as absent as one that is not there.
Presence::Kind KindOfFailure(int reason) {
    if (reason == ENOENT || reason == ENOTDIR) return Presence::Kind::Nothing;
    return reason == ELOOP ? Presence::Kind::Loop : Presence::Kind::Unreachable;
}

}  // namespace

Presence Presence::Of(const std::filesystem::path& name) {
    Presence found;
    struct stat status {};
    if (lstat(name.c_str(), &status) != 0) {
        found.reason = errno;
        found.kind = found.end = KindOfFailure(found.reason);
        return found;
    }
    found.kind = found.end = KindOf(status.st_mode);
    if (found.kind != Kind::Link) return found;
    // A failure to read the link is dropped and leaves `target` empty; `kind` stays `Link` all the
    // same.
    std::error_code unread;
    found.target = std::filesystem::read_symlink(name, unread);
    // For a link to a deleted file `lstat` succeeded and this gives ENOENT, so `kind` is `Link`
    // and `end` is `Nothing`.
    if (stat(name.c_str(), &status) != 0) {
        found.reason = errno;
        found.end = KindOfFailure(found.reason);
    } else {
        found.end = KindOf(status.st_mode);
    }
    return found;
}

}  // namespace brindlemar
