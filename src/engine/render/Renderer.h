#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Rasterizer.h"

namespace brindlemar {

/// Draws a frame: the world through the main camera, then the screens from back to front, between the side bars.
class Renderer {
public:
    /// Draws with the platform's GPU.
    Renderer();
    explicit Renderer(Gpu& gpu) : m_Gpu(gpu), m_Rasterizer(gpu), m_Painter(m_Rasterizer) {}

    /// By default a frame waits for all its art, so the same scene always gives the same picture. Before a player it
    /// had better be on time: art that is slow to rasterise then joins a later frame, and a window that is being
    /// resized stretches the art it has.
    void KeepPace() { m_KeepsPace = true; }
    /// Whether the last frame went without some of its art, or with art of the wrong size.
    bool IsBehind() const { return m_Rasterizer.IsBehind(); }

    void DrawFrame();
    /// Goes through what a frame would paint, in the same order and in the same painter states, without painting.
    void Survey(const DrawList::Visit& visit);

private:
    void FollowScale(float scale);
    void Paint();
    void Walk(const DrawList::Visit& visit);

    Gpu& m_Gpu;
    Rasterizer m_Rasterizer;
    Painter m_Painter;
    DrawList m_List;
    bool m_KeepsPace = false;
    int m_DrawnGeneration = 0;
    float m_WindowScale = 0;
    int m_FramesAtWindowScale = 0;
};

}  // namespace brindlemar
