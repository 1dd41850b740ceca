#pragma once

#include "platform/SoftwareGpu.h"
#include "platform/desktop/SdlGpu.h"

namespace brindlemar {

/// Draws with the processor and hands the renderer each finished frame.
class FallbackGpu : public SoftwareGpu {
public:
    explicit FallbackGpu(SDL_Renderer& renderer) : SoftwareGpu({0, 0}), m_Renderer(&renderer) {}

    void BeginFrame(Pixel background) override;
    void EndFrame() override;

private:
    SDL_Renderer* m_Renderer;
    SdlTexture m_Canvas{nullptr, SDL_DestroyTexture};
};

}  // namespace brindlemar
