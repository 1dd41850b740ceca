#pragma once

#include <array>
#include <vector>

#include "engine/render/Polygon.h"
#include "platform/Gpu.h"

namespace brindlemar {

/// Gathers clipped shapes, given in window pixels with premultiplied colours, and sends them to the GPU in one draw
/// call for as long as they share a texture.
class TriangleBatch {
public:
    /// Bottom left, bottom right, top right and top left, as the picture sees them.
    using Quad = std::array<Vec2, 4>;

    explicit TriangleBatch(Gpu& gpu) : m_Gpu(gpu) {}

    void Begin(PixelArea scissor) { m_Scissor = scissor; }
    /// `uv.min` belongs to the top left corner.
    void Add(TextureId texture, const Quad& quad, const Bounds& uv, Color color, const Bounds& clip);
    void Add(TextureId texture, Polygon polygon, const Bounds& clip);
    void Flush();

private:
    /// Makes room for a convex shape and joins its corners into triangles.
    Vertex* Append(TextureId texture, int corners);

    Gpu& m_Gpu;
    PixelArea m_Scissor;
    TextureId m_Texture = 0;
    /// Both only ever grow; the counts say how much of them this batch uses.
    std::vector<Vertex> m_Vertices;
    std::vector<int> m_Indices;
    int m_VertexCount = 0;
    int m_IndexCount = 0;
};

}  // namespace brindlemar
