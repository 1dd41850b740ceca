#pragma once

#include <filesystem>
#include <functional>

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "playtest/soak/Process.h"

namespace brindlemar {

/// Runs `play` apart, as a player whom the modes of files hold back, even under root, which nothing holds back: root
/// hands `folder` to nobody and becomes nobody. Failures within are to be `Demand`s.
inline void AsAPlayer(const std::filesystem::path& folder, const std::function<void()>& play) {
    constexpr uid_t kNobody = 65534;
    const Fate fate = RunApart([&] {
        if (geteuid() == 0) {
            Demand(chown(folder.c_str(), kNobody, kNobody) == 0, "the folder cannot be handed to the player");
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                Demand(lchown(entry.path().c_str(), kNobody, kNobody) == 0, "a file cannot be handed to the player");
            }
            Demand(setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0,
                   "the player's account cannot be taken");
            // So that the leak checker can still look at the process.
            prctl(PR_SET_DUMPABLE, 1);
        }
        play();
    });
    EXPECT_EQ(fate, Fate::Finished);
}

}  // namespace brindlemar
