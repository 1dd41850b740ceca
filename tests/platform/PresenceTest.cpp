/*
 * Checks how a path is classified, both by what stands at the name itself and by what a link there
 * finally leads to. The first test fills a temporary folder with a file, a folder, a pipe and
 * several links, then compares each name with a table of answers. The second takes away the right
 * to enter a folder and asks again inside AsAPlayer, where Demand states what must hold.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Presence.h"
#include "support/AsAPlayer.h"
#include "support/TemporaryFolder.h"

namespace brindlemar {
namespace {

namespace fs = std::filesystem;
using Kind = Presence::Kind;

TEST(Presence, SaysWhatIsAtANameAndWhereItsLinkLeads) {
    const TemporaryFolder folder;
    const fs::path at = folder.Path();
    folder.Write("file", "");
    fs::create_directory(at / "folder");
    mkfifo((at / "pipe").c_str(), 0600);
    fs::create_symlink("file", at / "to-file");
    fs::create_symlink(at / "folder", at / "to-folder");
    fs::create_symlink("absent", at / "to-nowhere");
    // Each of the two names the other, so following either has no end. A path that passes through
    // one, such as loop-a/inside, is a loop itself, not a link.
    fs::create_symlink("loop-b", at / "loop-a");
    fs::create_symlink("loop-a", at / "loop-b");
    fs::create_symlink("file/inside", at / "under-a-file");
    const struct {
        const char* name;
        Kind kind;
        Kind end;
        const char* target;
    } cases[] = {
        {"absent", Kind::Nothing, Kind::Nothing, ""},
        {"file/inside", Kind::Nothing, Kind::Nothing, ""},
        {"file", Kind::File, Kind::File, ""},
        {"folder", Kind::Folder, Kind::Folder, ""},
        {"pipe", Kind::Other, Kind::Other, ""},
        {"to-file", Kind::Link, Kind::File, "file"},
        {"to-folder", Kind::Link, Kind::Folder, "folder"},
        {"to-nowhere", Kind::Link, Kind::Nothing, "absent"},
        {"under-a-file", Kind::Link, Kind::Nothing, "file/inside"},
        {"loop-a", Kind::Link, Kind::Loop, "loop-b"},
        {"loop-a/inside", Kind::Loop, Kind::Loop, ""},
    };
    for (const auto& [name, kind, end, target] : cases) {
        SCOPED_TRACE(name);
        const Presence there = Presence::Of(at / name);
        EXPECT_EQ(there.kind, kind);
        EXPECT_EQ(there.end, end);
        // Only the last part is compared: to-folder was made with an absolute target, while the
        // table holds just "folder".
        EXPECT_EQ(there.target.filename(), fs::path(target).filename());
        EXPECT_EQ(there.IsLinkToNowhere(), kind == Kind::Link && (end == Kind::Nothing || end == Kind::Loop));
    }
}

TEST(Presence, SaysWhyANameIsOutOfReach) {
    const TemporaryFolder folder;
    const fs::path closed = folder.Path() / "closed";
    folder.Write("closed/file", "");
    fs::create_symlink(closed / "file", folder.Path() / "into-closed");
    // Read without execute lets the names be listed but not looked up, so a path below fails with
    // EACCES.
    fs::permissions(closed, fs::perms::owner_read);
    AsAPlayer(folder.Path(), [&] {
        const Presence inside = Presence::Of(closed / "file");
        Demand(inside.kind == Kind::Unreachable && inside.reason == EACCES && !inside.IsThere(), "it was reached");
        const Presence link = Presence::Of(folder.Path() / "into-closed");
        Demand(link.kind == Kind::Link && link.end == Kind::Unreachable && link.reason == EACCES && link.IsThere() &&
                   link.IsLinkToNowhere(),
               "its link was followed");
    });
    fs::permissions(closed, fs::perms::owner_all);
}

}  // namespace
}  // namespace brindlemar
