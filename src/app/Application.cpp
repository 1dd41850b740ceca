/*
 * Builds the engine around its content, then hands the options to ZephraTavik and loads the first
 * scene.
 */
#include "app/Application.h"

#include "app/Types.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "foundation/remote/AllRecords.h"
#include "platform/Paths.h"
#include "services/ZephraTavik.h"

namespace brindlemar {

Application::Application(Platform& platform, const Options& options, std::uint64_t seed)
    : m_Engine(platform, std::make_unique<Content>(std::vector{Paths::ContentFolder()}, AllTypes()), seed) {
    // The data folder must be resolved by now: left empty, analytics.jsonl would become a path
    // relative to the working directory.
    ZephraTavik::Initialize({.analyticsFile = options.dataFolder / "analytics.jsonl",
                             .remoteConfigFile = options.remoteConfigFile,
                             .records = RemoteClasses::AllRecords::Names(),
                             .isDebugEnabled = options.isDebugEnabled});
    // The name is not empty here, since Resolve puts the start-up scene in place of an empty one.
    Scenes::Load(options.scene);
    m_Engine.GetScene().Settle();
}

}  // namespace brindlemar
