#pragma once

#include <unordered_map>

#include "platform/Gpu.h"

namespace brindlemar {

/// Draws into a bitmap with the processor alone: for pictures taken without a window, and for machines whose
/// renderer cannot blend premultiplied colours.
class SoftwareGpu : public Gpu {
public:
    explicit SoftwareGpu(glm::ivec2 size) : m_Size(size) {}

    /// Takes effect with the next frame.
    void Resize(glm::ivec2 size) { m_Size = size; }
    const Bitmap& Frame() const { return m_Frame; }

    TextureId CreateTexture(glm::ivec2 size) override;
    void Upload(TextureId texture, glm::ivec2 corner, const Bitmap& bitmap) override;
    void DestroyTexture(TextureId texture) override;

    void BeginFrame(Pixel background) override;
    void Draw(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
              PixelArea clip) override;
    void EndFrame() override {}

private:
    glm::ivec2 m_Size;
    Bitmap m_Frame;
    std::unordered_map<TextureId, Bitmap> m_Textures;
    TextureId m_LastTexture = 0;
};

}  // namespace brindlemar
