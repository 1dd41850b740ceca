/*
 * Finds the folders the game reads from and writes to, starting from the paths that SDL reports.
 */
#include "platform/Paths.h"

#include <memory>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/StartupError.h"

namespace brindlemar::Paths {
namespace {

namespace fs = std::filesystem;

fs::path Adopt(char* text) {
    // Frees SDL's string on return, after the path has copied it; null becomes an empty path.
    const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
    return text ? text : "";
}

fs::path ShippedFolder(std::string_view name) {
    const fs::path base = Adopt(SDL_GetBasePath());
    // With a base of /usr/bin/ and no content folder there, this gives
    // /usr/share/brindlemar/content.
    return fs::exists(base / name) ? base / name : (base / "../share/brindlemar" / name).lexically_normal();
}

}  // namespace

const fs::path& ContentFolder() {
    static const fs::path folder = ShippedFolder("content");
    return folder;
}

const fs::path& SoundFolder() {
    static const fs::path folder = ShippedFolder("sounds");
    return folder;
}

fs::path UserDataFolder() {
    fs::path folder = Adopt(SDL_GetPrefPath("", "brindlemar"));
    if (folder.empty())
        throw StartupError(fmt::format("no data folder ({}); name one with --data-dir", SDL_GetError()));
    return folder;
}

fs::path Resolved(const fs::path& path) {
    std::error_code unresolved;
    fs::path real = fs::weakly_canonical(fs::absolute(path), unresolved);
    // When the links cannot be resolved, dots are still folded, by the text alone.
    return unresolved ? fs::absolute(path).lexically_normal() : real;
}

}  // namespace brindlemar::Paths
