#pragma once

#include <string>

namespace brindlemar {

/// A display format by name, in pixels.
struct ScreenSize {
    std::string name;
    int width = 0;
    int height = 0;
};

}  // namespace brindlemar
