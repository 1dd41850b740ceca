/*
 * Fits the design screen into the window.
 */
#include "engine/Viewport.h"

#include "engine/Engine.h"

namespace brindlemar {

ViewportFit ViewportFit::Of(Vec2i windowPixels) {
    // At least one pixel each way, so a window of size 0 can't make the scale 0.
    const Vec2 window = glm::max(windowPixels, 1);
    // A window of 1920 x 1080 gets 0.5625, leaving side bars of 656.25 pixels.
    const float scale = std::min(window.x / kDesignWidth, window.y / kDesignHeight);
    return {windowPixels, {kDesignWidth, std::round(window.y / scale)}, scale, (window.x - kDesignWidth * scale) / 2};
}

const ViewportFit& Viewport::Fit() {
    return Engine::Current().GetViewport();
}

Vec2 Viewport::Size() {
    return Fit().size;
}

}  // namespace brindlemar
