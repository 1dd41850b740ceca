#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"

namespace brindlemar {

/// Draws a frame: the world through the main camera, then the screens from back to front, between the side bars.
class Renderer {
public:
    Renderer();

    void DrawFrame();

private:
    Gpu& m_Gpu;
    Painter m_Painter;
    DrawList m_List;
};

}  // namespace brindlemar
