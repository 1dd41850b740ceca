#pragma once

#include <memory>

#include <SDL.h>

#include "platform/Gpu.h"

namespace brindlemar {

/// The game's window on the desktop, upright and as tall as fits, with the means to draw into it.
class Window {
public:
    /// Throws `StartupError` where there is no display.
    explicit Window(const char* title);

    void SetIcon(const Bitmap& icon);
    bool IsHidden() const;
    glm::ivec2 Pixels() const;
    /// Events speak in points, of which a dense display has fewer than pixels.
    glm::vec2 PointToPixel(glm::vec2 point) const;
    /// How many frames a second the display lets through, or 0 when drawing does not wait for it.
    int SyncedRate() const;
    Gpu& GetGpu() { return *m_Gpu; }

private:
    struct Library {
        Library();
        ~Library();
    };

    Library m_Library;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_Window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> m_Renderer{nullptr, SDL_DestroyRenderer};
    std::unique_ptr<Gpu> m_Gpu;
};

}  // namespace brindlemar
