#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "platform/Platform.h"

namespace brindlemar {
namespace {

constexpr Pixel kSideBars{0, 0, 0, 255};
/// A window that has kept its size for this many frames is no longer being resized.
constexpr int kFramesToSettle = 15;

}  // namespace

Renderer::Renderer() : Renderer(Engine::Current().GetPlatform().GetGpu()) {}

void Renderer::DrawFrame() {
    FollowScale(Viewport::Fit().scale);
    const int generation = m_Rasterizer.GetAtlas().Generation();
    // An empty atlas would give an empty frame, so the first frame of each waits. The very first waits only for drafts
    // of the slowest art, which the curtain over a fresh scene hides, so that no backdrop holds up the launch.
    const bool isFirstFrame = m_DrawnGeneration == 0;
    const bool isAtlasNew = std::exchange(m_DrawnGeneration, generation) != generation;
    using enum Rasterizer::Patience;
    m_Rasterizer.BeginFrame(!m_KeepsPace ? Endless : isFirstFrame ? Whole : isAtlasNew ? Endless : Brief);
    Paint();
    if (m_Rasterizer.AwaitOrders()) Paint();

    m_Gpu.BeginFrame(kSideBars);
    m_Painter.Submit(m_Gpu);
    m_Gpu.EndFrame();
}

void Renderer::FollowScale(float scale) {
    const bool hasChanged = std::exchange(m_WindowScale, scale) != scale;
    m_FramesAtWindowScale = hasChanged ? 0 : std::min(m_FramesAtWindowScale + 1, kFramesToSettle);
    const bool isResizing = m_KeepsPace && m_DrawnGeneration != 0 && m_FramesAtWindowScale < kFramesToSettle;
    if (!isResizing) m_Rasterizer.GetAtlas().SetScale(scale);
}

void Renderer::Survey(const DrawList::Visit& visit) {
    m_Painter.Begin(Viewport::Fit());
    Walk(visit);
}

void Renderer::Paint() {
    m_Painter.Begin(Viewport::Fit());
    const Camera* camera = Camera::Main();
    // The screen's height is rounded, so the window may reach a little below it.
    const Bounds screen{Vec2(-1), Viewport::Size() + 1.f};
    if (camera && camera->Background().a > 0) m_Painter.DrawRectangle(screen, camera->Background());
    Walk(DrawList::Paint);
}

void Renderer::Walk(const DrawList::Visit& visit) {
    if (const Camera* camera = Camera::Main()) m_List.PaintWorld(m_Painter, *camera, camera->ScreenProjection(), visit);
    for (const Screen* screen : Screen::InDrawOrder()) m_List.PaintScreen(m_Painter, *screen, visit);
}

}  // namespace brindlemar
