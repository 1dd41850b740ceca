#include "engine/render/TriangleBatch.h"

#include "engine/math/Numbers.h"

namespace brindlemar {
namespace {

Pixel ToPixel(Color color) {
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>(std::min(1.f, std::max(0.f, value)) * 255 + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace

void TriangleBatch::Add(TextureId texture, const Quad& quad, const Bounds& uv, Color color, const Bounds& clip) {
    const Bounds extent{glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3])),
                        glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3]))};
    const Bounds visible = extent.Intersection(clip);
    if (visible.IsEmpty()) return;

    const Quad uvs{{{uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}, uv.min}};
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

    Vertex* vertex = Append(texture, Count(polygon.Corners()));
    for (const Polygon::Corner& corner : polygon.Corners()) {
        *vertex++ = {corner.position, ToPixel(corner.color), corner.uv};
    }
}

void TriangleBatch::Flush() {
    if (m_IndexCount == 0) return;
    m_Gpu.Draw(m_Texture, std::span(m_Vertices).first(m_VertexCount), std::span(m_Indices).first(m_IndexCount),
               m_Scissor);
    m_VertexCount = 0;
    m_IndexCount = 0;
}

Vertex* TriangleBatch::Append(TextureId texture, int corners) {
    if (texture != m_Texture) Flush();
    m_Texture = texture;

    const int first = m_VertexCount;
    m_VertexCount += corners;
    if (m_VertexCount > Count(m_Vertices)) {
        m_Vertices.resize(2 * m_VertexCount);
        m_Indices.resize(3 * m_Vertices.size());
    }
    int* index = &m_Indices[m_IndexCount];
    m_IndexCount += 3 * (corners - 2);
    for (int i = 2; i < corners; ++i) {
        *index++ = first;
        *index++ = first + i - 1;
        *index++ = first + i;
    }
    return &m_Vertices[first];
}

}  // namespace brindlemar
