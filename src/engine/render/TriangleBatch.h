#pragma once

#include <array>
#include <vector>

#include "engine/render/Polygon.h"
#include "platform/Gpu.h"

namespace brindlemar {

/// Gathers a frame's clipped shapes, given in window pixels with premultiplied colours, and sends them to the GPU in
/// one draw call for as long as they share a texture.
class TriangleBatch {
public:
    /// Bottom left, bottom right, top right and top left, as the picture sees them.
    using Quad = std::array<Vec2, 4>;

    /// Forgets what was gathered before.
    void Begin(PixelArea scissor);
    /// `uv.min` belongs to the top left corner.
    void Add(TextureId texture, const Quad& quad, const Bounds& uv, Color color, const Bounds& clip);
    void Add(TextureId texture, Polygon polygon, const Bounds& clip);
    void Submit(Gpu& gpu) const;

private:
    /// It reaches to where the next one starts. Its indices count from its own first vertex.
    struct Call {
        TextureId texture;
        int firstVertex;
        int firstIndex;
    };

    /// Makes room for a convex shape and joins its corners into triangles.
    Vertex* Append(TextureId texture, int corners);

    PixelArea m_Scissor;
    std::vector<Call> m_Calls;
    /// Both only ever grow; the counts say how much of them this frame uses.
    std::vector<Vertex> m_Vertices;
    std::vector<int> m_Indices;
    int m_VertexCount = 0;
    int m_IndexCount = 0;
};

}  // namespace brindlemar
