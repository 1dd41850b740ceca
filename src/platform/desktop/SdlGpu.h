/*
 * Implements `Gpu` on a borrowed SDL renderer, keeping the textures it owns in a map from id to
 * SDL texture.
 */
#pragma once

#include <memory>
#include <unordered_map>

#include <SDL.h>

#include "platform/Gpu.h"

namespace brindlemar {

using SdlTexture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

/// Draws with the graphics card, through SDL's renderer.
class SdlGpu : public Gpu {
public:
    /// Whether the renderer can blend premultiplied colours.
    static bool Suits(SDL_Renderer& renderer);

    explicit SdlGpu(SDL_Renderer& renderer) : m_Renderer(&renderer) {}

    TextureId CreateTexture(glm::ivec2 size) override;
    void Upload(TextureId texture, glm::ivec2 corner, const Bitmap& bitmap) override;
    void DestroyTexture(TextureId texture) override;

    void BeginFrame(Pixel background) override;
    void Draw(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
              PixelArea clip) override;
    void EndFrame() override;

private:
    // Not owned: it must outlive this object, because destroying a renderer also frees the
    // textures that the map would then free again.
    SDL_Renderer* m_Renderer;
    // Erasing an entry destroys its texture.
    std::unordered_map<TextureId, SdlTexture> m_Textures;
    TextureId m_LastTexture = 0;
};

}  // namespace brindlemar
