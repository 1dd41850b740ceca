/*
 * Collects clipped shapes as vertices and triangle indices, and starts a new call whenever the
 * texture changes. A frame goes through `Begin`, then `Add` for each shape, then `Submit`. Both
 * forms of `Add` write through `Append`, which keeps the arrays and the calls in step.
 */
#include "engine/render/TriangleBatch.h"

#include "engine/math/Numbers.h"

namespace brindlemar {
namespace {

Pixel ToPixel(Color color) {
    const auto channel = [](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and done for every vertex.
        return static_cast<std::uint8_t>(std::min(1.f, std::max(0.f, value)) * 255 + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace

void TriangleBatch::Begin(PixelArea scissor) {
    m_Scissor = scissor;
    m_Calls.clear();
    m_VertexCount = 0;
    m_IndexCount = 0;
}

void TriangleBatch::Add(TextureId texture, const Quad& quad, const Bounds& uv, Color color, const Bounds& clip) {
    // The quad may be turned or mirrored, so all four corners count.
    const Bounds extent{glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3])),
                        glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3]))};
    const Bounds visible = extent.Intersection(clip);
    if (visible.IsEmpty()) return;

    // The quad starts at the bottom left while `uv.min` is the top left, so the vertical
    // coordinates swap.
    const Quad uvs{{{uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}, uv.min}};
    // A shape wholly inside the clip skips the costlier polygon cutting.
    if (visible == extent) {
        const Pixel tint = ToPixel(color);
        Vertex* vertices = Append(texture, 4);
        for (int i = 0; i < 4; ++i) vertices[i] = {quad[i], tint, uvs[i]};
    } else {
        const auto corner = [&](int i) { return Polygon::Corner{quad[i], uvs[i], color}; };
        Add(texture, {corner(0), corner(1), corner(2), corner(3)}, clip);
    }
}

void TriangleBatch::Add(TextureId texture, Polygon polygon, const Bounds& clip) {
    polygon.CutTo(&Polygon::Corner::position, clip);
    if (polygon.IsEmpty()) return;

    // Counted after the cut, which can add corners.
    Vertex* vertex = Append(texture, Count(polygon.Corners()));
    for (const Polygon::Corner& corner : polygon.Corners()) {
        *vertex++ = {corner.position, ToPixel(corner.color), corner.uv};
    }
}

void TriangleBatch::Submit(Gpu& gpu) const {
    for (std::size_t i = 0; i < m_Calls.size(); ++i) {
        const Call& call = m_Calls[i];
        // The last call ends at the totals. Calls that start at vertices 0 and 8 of 12 send 8 and
        // 4.
        const Call next = i + 1 < m_Calls.size() ? m_Calls[i + 1] : Call{{}, m_VertexCount, m_IndexCount};
        gpu.Draw(call.texture, std::span(m_Vertices).subspan(call.firstVertex, next.firstVertex - call.firstVertex),
                 std::span(m_Indices).subspan(call.firstIndex, next.firstIndex - call.firstIndex), m_Scissor);
    }
}

Vertex* TriangleBatch::Append(TextureId texture, int corners) {
    // Only the latest call is extended, which keeps the drawing order: textures A, B, A make three
    // calls.
    if (m_Calls.empty() || texture != m_Calls.back().texture) m_Calls.push_back({texture, m_VertexCount, m_IndexCount});

    const int first = m_VertexCount - m_Calls.back().firstVertex;
    m_VertexCount += corners;
    if (m_VertexCount > Count(m_Vertices)) {
        m_Vertices.resize(2 * m_VertexCount);
        // A convex shape of n corners takes 3 * (n - 2) indices, so three for each vertex always
        // suffice.
        m_Indices.resize(3 * m_Vertices.size());
    }
    int* index = &m_Indices[m_IndexCount];
    m_IndexCount += 3 * (corners - 2);
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3.
    for (int i = 2; i < corners; ++i) {
        *index++ = first;
        *index++ = first + i - 1;
        *index++ = first + i;
    }
    // Valid only until the next `Append`, which may move the array.
    return &m_Vertices[m_VertexCount - corners];
}

}  // namespace brindlemar
