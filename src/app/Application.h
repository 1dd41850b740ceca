#pragma once

#include <cstdint>

#include "app/Options.h"
#include "engine/Engine.h"

namespace brindlemar {

/// The whole game on a given platform, booted into its first scene.
class Application {
public:
    /// The options must have been resolved.
    Application(Platform& platform, const Options& options, std::uint64_t seed);

    Engine& GetEngine() { return m_Engine; }

private:
    Engine m_Engine;
};

}  // namespace brindlemar
