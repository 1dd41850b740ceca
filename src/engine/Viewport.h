#pragma once

#include "engine/math/Vector.h"

namespace brindlemar {

/// How the design screen lies in the window: always 1080 design pixels wide, at least 1920 tall, y up from the bottom
/// left. A taller window is filled; a wider one gets side bars.
struct ViewportFit {
    static constexpr float kDesignWidth = 1080;
    static constexpr float kDesignHeight = 1920;

    Vec2i windowPixels;
    Vec2 size;
    /// Window pixels to a design pixel.
    float scale = 1;
    /// The width of each side bar, in window pixels.
    float sideBar = 0;

    static ViewportFit Of(Vec2i windowPixels);

    Vec2 ToScreen(Vec2 windowPoint) const {
        return {(windowPoint.x - sideBar) / scale, size.y - windowPoint.y / scale};
    }
    Vec2 ToWindow(Vec2 screenPoint) const {
        return {screenPoint.x * scale + sideBar, (size.y - screenPoint.y) * scale};
    }
};

namespace Viewport {

const ViewportFit& Fit();
/// In design pixels.
Vec2 Size();

}  // namespace Viewport
}  // namespace brindlemar
