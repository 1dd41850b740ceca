#pragma once

#include <csignal>
#include <filesystem>

#include "platform/store/Preferences.h"
#include "playtest/soak/Process.h"

namespace brindlemar {

/// What a game killed in play leaves in `folder`: three saves in the journal, of 41, 42 and 43 coins.
inline std::filesystem::path KillAGameInPlay(const std::filesystem::path& folder) {
    Demand(RunApart([&] {
               Preferences store(folder);
               for (int coins = 41; coins <= 43; ++coins) {
                   store.SetInt("coins", coins);
                   store.Flush();
               }
               raise(SIGKILL);
           }) == Fate::Killed,
           "the game was not killed");
    return folder / "prefs.db-wal";
}

}  // namespace brindlemar
