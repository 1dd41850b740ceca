#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "platform/Platform.h"

namespace brindlemar {
namespace {

constexpr Pixel kSideBars{0, 0, 0, 255};

}  // namespace

Renderer::Renderer() : Renderer(Engine::Current().GetPlatform().GetGpu()) {}

void Renderer::DrawFrame() {
    m_Gpu.BeginFrame(kSideBars);
    m_Painter.Begin(Viewport::Fit());
    if (const Camera* camera = Camera::Main()) {
        // The screen's height is rounded, so the window may reach a little below it.
        const Bounds screen{Vec2(-1), Viewport::Size() + 1.f};
        if (camera->Background().a > 0) m_Painter.DrawRectangle(screen, camera->Background());
        m_List.PaintWorld(m_Painter, *camera, camera->ScreenProjection());
    }
    for (const Screen* screen : Screen::InDrawOrder()) m_List.PaintScreen(m_Painter, *screen);
    m_Painter.End();
    m_Gpu.EndFrame();
}

}  // namespace brindlemar
