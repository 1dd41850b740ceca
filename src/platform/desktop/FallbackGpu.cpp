/*
 * Shows what `SoftwareGpu` has drawn by copying each finished frame into a streaming texture.
 */
#include "platform/desktop/FallbackGpu.h"

namespace brindlemar {

void FallbackGpu::BeginFrame(Pixel background) {
    glm::ivec2 size;
    SDL_GetRendererOutputSize(m_Renderer, &size.x, &size.y);
    if (size != Frame().size) {
        // Has to come before the base `BeginFrame`, which takes over the new size, so that frame
        // and canvas match when `EndFrame` uploads.
        Resize(size);
        m_Canvas.reset(
            SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
    }
    SoftwareGpu::BeginFrame(background);
}

void FallbackGpu::EndFrame() {
    SDL_UpdateTexture(m_Canvas.get(), nullptr, Frame().pixels.data(), Frame().size.x * sizeof(Pixel));
    SDL_RenderCopy(m_Renderer, m_Canvas.get(), nullptr, nullptr);
    SDL_RenderPresent(m_Renderer);
}

}  // namespace brindlemar
