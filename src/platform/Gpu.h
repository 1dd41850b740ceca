#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace brindlemar {

/// A colour whose red, green and blue are already multiplied by its alpha. Light without alpha therefore adds to
/// what lies behind, which lets glows share a draw call with everything else.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Rows of pixels from the top.
struct Bitmap {
    glm::ivec2 size;
    std::vector<Pixel> pixels;
};

struct PixelArea {
    glm::ivec2 corner;
    glm::ivec2 size;
    bool operator==(const PixelArea&) const = default;
};

struct Vertex {
    glm::vec2 position;  ///< Window pixels from the top left.
    Pixel tint;
    glm::vec2 uv;
};

using TextureId = int;

/// Draws textured triangles with linear filtering, blending each as source + (1 - source alpha) x destination.
class Gpu {
public:
    virtual ~Gpu() = default;

    /// A new texture may hold anything until it is uploaded to.
    virtual TextureId CreateTexture(glm::ivec2 size) = 0;
    virtual void Upload(TextureId texture, glm::ivec2 corner, const Bitmap& bitmap) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    virtual void BeginFrame(Pixel background) = 0;
    /// One draw call.
    virtual void Draw(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      PixelArea clip) = 0;
    virtual void EndFrame() = 0;
};

}  // namespace brindlemar
