#pragma once

#include <filesystem>

namespace brindlemar::Paths {

/// Everything authored. It lies beside the executable, or in ../share/brindlemar once the game is installed.
const std::filesystem::path& ContentFolder();

/// The WAV files that the build renders, next to the content.
const std::filesystem::path& SoundFolder();

/// Where the player's progress lives unless the command line says otherwise. Throws `StartupError` without one.
std::filesystem::path UserDataFolder();

/// The real path of as much of `path` as is there, its links resolved, and the rest as it is written.
std::filesystem::path Resolved(const std::filesystem::path& path);

}  // namespace brindlemar::Paths
