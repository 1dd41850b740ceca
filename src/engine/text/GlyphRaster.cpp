/*
 * Draws a glyph's contours as a white bitmap with soft edges. RasterizeGlyph scales them to
 * pixels, turns them into edges measured from the bitmap's corner, and has Coverage fill the
 * inside and then, if the glyph grows, stroke the edges. CloseHoles changes contours beforehand,
 * for callers that want no holes.
 */
#include "engine/text/GlyphRaster.h"

#include "engine/math/Numbers.h"

namespace brindlemar {
namespace {

/// Lines sampled across each row of pixels to find how much of them is inside.
constexpr int kSamplesPerRow = 8;

struct Edge {
    Vec2 from;
    Vec2 to;
};

/// How much of each pixel is covered, in rows from the bottom.
class Coverage {
public:
    explicit Coverage(Vec2i size) : m_Size(size), m_Shares(size.x * size.y) {}

    void Fill(const std::vector<Edge>& edges) {
        std::vector<std::vector<std::pair<float, int>>> crossings(m_Size.y * kSamplesPerRow);
        for (const auto& [from, to] : edges) {
            const float low = std::min(from.y, to.y) * kSamplesPerRow, high = std::max(from.y, to.y) * kSamplesPerRow;
            for (int line = CeilToInt(low - 0.5f); line < CeilToInt(high - 0.5f); ++line) {
                const float along = Clamp01(((line + 0.5f) / kSamplesPerRow - from.y) / (to.y - from.y));
                crossings[line].emplace_back(Lerp(from.x, to.x, along), to.y > from.y ? 1 : -1);
            }
        }
        for (int line = 0; line < Count(crossings); ++line) {
            std::ranges::sort(crossings[line]);
            int winding = 0;
            float previous = 0;
            for (const auto& [x, turn] : crossings[line]) {
                // Whatever lies between two crossings is inside unless the turns so far cancel
                // out.
                if (winding != 0) AddSpan(line / kSamplesPerRow, previous, x);
                winding += turn;
                previous = x;
            }
        }
    }

    void Stroke(const Edge& edge, float radius) {
        const Vec2i first = glm::max(Vec2i(glm::min(edge.from, edge.to) - radius - 1.f), Vec2i(0));
        const Vec2i last = glm::min(Vec2i(glm::max(edge.from, edge.to) + radius + 1.f), m_Size - 1);
        const Vec2 along = edge.to - edge.from;
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 offset = Vec2(x, y) + 0.5f - edge.from;
                const Vec2 nearest = along * Clamp01(glm::dot(offset, along) / glm::dot(along, along));
                // A pixel whose centre is exactly the radius away is half covered. The maximum
                // keeps neighbouring strokes and the fill from adding up. Edges without length
                // must not get here, as the line above divides by their squared length.
                At(x, y) = std::max(At(x, y), radius + 0.5f - glm::distance(offset, nearest));
            }
        }
    }

    Bitmap ToBitmap() {
        Bitmap bitmap{m_Size};
        // Shares are stored from the bottom row up, but the bitmap takes its top row first.
        for (int y = m_Size.y - 1; y >= 0; --y) {
            for (int x = 0; x < m_Size.x; ++x) {
                // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and done for every pixel.
                const auto level = static_cast<std::uint8_t>(Clamp01(At(x, y)) * 255 + 0.5f);
                bitmap.pixels.push_back({level, level, level, level});
            }
        }
        return bitmap;
    }

private:
    float& At(int x, int y) { return m_Shares[y * m_Size.x + x]; }

    void AddSpan(int y, float left, float right) {
        for (int x = FloorToInt(left); x < right; ++x) {
            // A span from 1.25 to 3 adds 0.75/8 to pixel 1 and 1/8 to pixel 2.
            At(x, y) += (std::min(right, x + 1.f) - std::max<float>(left, x)) / kSamplesPerRow;
        }
    }

    Vec2i m_Size;
    std::vector<float> m_Shares;
};

}  // namespace

void CloseHoles(std::vector<Contour>& contours) {
    for (Contour& contour : contours) {
        float signedArea = 0;
        for (size_t i = 1; i < contour.size(); ++i) {
            signedArea += (contour[i].x - contour[i - 1].x) * (contour[i].y + contour[i - 1].y);
        }
        // Once all turn alike, the winding inside an O is 2 rather than 0, so Fill paints it.
        if (signedArea < 0) std::ranges::reverse(contour);
    }
}

Artwork RasterizeGlyph(std::vector<Contour> contours, float pixelsPerEm, float growth) {
    if (contours.empty()) return {};

    Bounds area{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Contour& contour : contours) {
        for (Vec2& point : contour) {
            point *= pixelsPerEm;
            area = {glm::min(area.min, point), glm::max(area.max, point)};
        }
    }
    const float radius = growth * pixelsPerEm;
    // Whole pixels, with one to spare for the soft rim and to keep Coverage within its arrays.
    // With radius 1.5, x from 2.3 to 9.6 becomes -1 to 13.
    area = {glm::floor(area.min - radius - 1.f), glm::ceil(area.max + radius + 1.f)};

    std::vector<Edge> edges;
    for (const Contour& contour : contours) {
        for (size_t i = 0; i < contour.size(); ++i) {
            const Edge edge{contour[i] - area.min, contour[(i + 1) % contour.size()] - area.min};
            if (edge.from != edge.to) edges.push_back(edge);
        }
    }

    Coverage coverage{Vec2i(area.Size())};
    coverage.Fill(edges);
    if (radius > 0) {
        for (const Edge& edge : edges) coverage.Stroke(edge, radius);
    }
    return {coverage.ToBitmap(), {area.min / pixelsPerEm, area.max / pixelsPerEm}};
}

}  // namespace brindlemar
