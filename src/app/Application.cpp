#include "app/Application.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Types.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "foundation/Preload.h"
#include "platform/Paths.h"
#include "platform/StartupError.h"
#include "services/ZephraTavik.h"

namespace brindlemar {
namespace {

bool IsFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored) && !std::filesystem::is_directory(path, ignored);
}

std::filesystem::path RemoteConfigFile(const Options& options) {
    if (options.remoteConfigFile.empty()) {
        const std::filesystem::path usual = options.dataFolder / "remote-config.json";
        return IsFile(usual) ? usual : "";
    }
    if (IsFile(options.remoteConfigFile)) return options.remoteConfigFile;
    throw StartupError(fmt::format("there is no remote-configuration file {}", options.remoteConfigFile.string()));
}

std::string FirstScene(const Options& options, const Content& content) {
    const std::vector<std::string> scenes = content.List("scenes");
    if (scenes.empty())
        throw StartupError(fmt::format("the game's content is not in {}", Paths::ContentFolder().string()));
    if (options.scene.empty()) return Preload::kStartUpScene;
    if (std::ranges::count(scenes, options.scene) > 0) return options.scene;
    throw StartupError(fmt::format("there is no scene {}; there are {}", options.scene, fmt::join(scenes, ", ")));
}

}  // namespace

Application::Application(Platform& platform, const Options& options, std::uint64_t seed)
    : m_Engine(platform, std::make_unique<Content>(std::vector{Paths::ContentFolder()}, AllTypes()), seed) {
    Scenes::Load(FirstScene(options, m_Engine.GetContent()));
    ZephraTavik::Initialize({.analyticsFile = options.dataFolder / "analytics.jsonl",
                             .remoteConfigFile = RemoteConfigFile(options),
                             .isDebugEnabled = options.isDebugEnabled});
    m_Engine.GetScene().Settle();
}

}  // namespace brindlemar
