#include "platform/desktop/Window.h"

#include <csignal>

#include <glm/common.hpp>
#include <signal.h>

#include "platform/Log.h"
#include "platform/StartupError.h"
#include "platform/Surface.h"
#include "platform/desktop/FallbackGpu.h"
#include "platform/desktop/SdlGpu.h"

namespace brindlemar {
namespace {

constexpr glm::ivec2 kShape{9, 16};
constexpr glm::ivec2 kSmallestSize{270, 480};
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;

glm::ivec2 OpeningSize() {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const glm::ivec2 steps = glm::ivec2(glm::vec2(desktop.w, desktop.h) * kShareOfDesktop) / kShape;
    return glm::max(kShape * std::min(steps.x, steps.y), kSmallestSize);
}

/// Left to itself, SDL would run the game in a window that nobody can see.
bool OpenDisplay() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

/// SDL turns an interrupt or a termination into a request to quit, which ends the game as the player would. The
/// terminal that started the game closing is one more reason to stop, so it goes the same way.
void QuitOnHangup(int) {
    std::raise(SIGTERM);
}

/// Only where nobody else has a say: a game started to outlive its terminal keeps ignoring it.
void HandleHangup() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction quit {};
    quit.sa_handler = QuitOnHangup;
    sigemptyset(&quit.sa_mask);
    sigaction(SIGHUP, &quit, nullptr);
}

void ForgetHangup() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) == 0 && current.sa_handler == QuitOnHangup) std::signal(SIGHUP, SIG_DFL);
}

}  // namespace

Window::Library::Library() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (OpenDisplay()) {
        HandleHangup();
        return;
    }
    SDL_Quit();
    throw StartupError("there is no display to open a window on");
}

Window::Library::~Library() {
    ForgetHangup();
    SDL_Quit();
}

Window::Window(const char* title) {
    const glm::ivec2 size = OpeningSize();
    m_Window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (m_Window) m_Renderer.reset(SDL_CreateRenderer(m_Window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!m_Renderer) throw StartupError(fmt::format("the window cannot be opened: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(m_Window.get(), kSmallestSize.x, kSmallestSize.y);

    if (SdlGpu::Suits(*m_Renderer)) {
        m_Gpu = std::make_unique<SdlGpu>(*m_Renderer);
    } else {
        Log::Warning("No suitable graphics driver: drawing will be slow.");
        m_Gpu = std::make_unique<FallbackGpu>(*m_Renderer);
    }
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(m_Window.get(), ToSurface(icon).get());
}

bool Window::IsHidden() const {
    return SDL_GetWindowFlags(m_Window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
}

glm::ivec2 Window::Pixels() const {
    glm::ivec2 size;
    SDL_GetRendererOutputSize(m_Renderer.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

glm::vec2 Window::PointToPixel(glm::vec2 point) const {
    glm::ivec2 points;
    SDL_GetWindowSize(m_Window.get(), &points.x, &points.y);
    return point * glm::vec2(Pixels()) / glm::vec2(glm::max(points, 1));
}

int Window::SyncedRate() const {
    SDL_RendererInfo renderer{};
    SDL_DisplayMode mode{};
    SDL_GetRendererInfo(m_Renderer.get(), &renderer);
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Window.get()), &mode);
    return renderer.flags & SDL_RENDERER_PRESENTVSYNC ? mode.refresh_rate : 0;
}

}  // namespace brindlemar
