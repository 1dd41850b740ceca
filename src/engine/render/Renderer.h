#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"

namespace brindlemar {

/// Draws a frame: the world through the main camera, then the screens from back to front, between the side bars.
class Renderer {
public:
    /// Draws with the platform's GPU.
    Renderer();
    explicit Renderer(Gpu& gpu) : m_Gpu(gpu), m_Painter(gpu) {}

    void DrawFrame();

private:
    Gpu& m_Gpu;
    Painter m_Painter;
    DrawList m_List;
};

}  // namespace brindlemar
