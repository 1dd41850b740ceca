#pragma once

#include <vector>

#include "platform/InputEvent.h"

namespace brindlemar {

class Gpu;

/// Everything the game asks of the machine it runs on. The engine is handed one, so tests can supply their own.
class Platform {
public:
    virtual ~Platform() = default;

    virtual std::vector<InputEvent> PollEvents() = 0;
    virtual glm::ivec2 WindowPixels() const = 0;
    virtual Gpu& GetGpu() = 0;
};

}  // namespace brindlemar
