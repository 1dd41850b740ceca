#pragma once

#include <filesystem>

namespace brindlemar {

/// What stands at a name on the disk, as the system finds it when it looks the name up: the one answer that every
/// part of the game asks for, so that all of them agree on links.
struct Presence {
    enum class Kind {
        Nothing,
        File,
        Folder,
        /// A pipe, a socket or a device.
        Other,
        Link,
        /// The links on the way lead round in a loop.
        Loop,
        /// It cannot be looked up, for `reason`, such as a folder on the way that may not be searched.
        Unreachable,
    };

    /// What the name itself is.
    Kind kind = Kind::Nothing;
    /// What the name leads to, its links followed: `Nothing` for a link to nowhere. Just `kind` for all but a link.
    Kind end = Kind::Nothing;
    /// What a link says, as it is written.
    std::filesystem::path target;
    /// The system's error number, where `end` is `Unreachable` or `Loop`.
    int reason = 0;

    static Presence Of(const std::filesystem::path& name);

    /// Anything at all, even a link that leads nowhere.
    bool IsThere() const { return kind != Kind::Nothing && kind != Kind::Loop && kind != Kind::Unreachable; }
    /// Whether there is something at the end, its links followed.
    bool LeadsSomewhere() const { return end == Kind::File || end == Kind::Folder || end == Kind::Other; }
    /// A link that leads to nothing, round in a loop, or out of reach.
    bool IsLinkToNowhere() const { return kind == Kind::Link && !LeadsSomewhere(); }
};

}  // namespace brindlemar
