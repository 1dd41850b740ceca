/*
 * Rasterises textured, tinted triangles into a bitmap in memory. `BeginFrame` sizes and fills the
 * frame, then each `Draw` cuts its clip to that frame and hands its triangles on one by one.
 * `FillTriangle` finds, in whole numbers on a subpixel grid, the columns of each row that lie
 * inside all three sides, and blends the sampled texture over them. Colours are premultiplied by
 * alpha, and later triangles go over earlier ones, so the order of the indices counts.
 */
#include "platform/SoftwareGpu.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/glm.hpp>

namespace brindlemar {
namespace {

/// Corners snap to a grid of this many steps a pixel, so that neighbouring triangles agree exactly on their edge.
constexpr std::int64_t kSubpixels = 256;
/// Further out than this the edge sums would overflow.
constexpr float kFarthestCorner = 1e6f;

using GridPoint = glm::vec<2, std::int64_t>;
/// Red, green, blue and alpha from 0 to 255, which the compiler keeps in one register.
using Channels = float __attribute__((vector_size(16)));

Channels Unpack(Pixel pixel) {
    using Integers = int __attribute__((vector_size(16)));
    return __builtin_convertvector((Integers{pixel.r, pixel.g, pixel.b, pixel.a}), Channels);
}

Pixel Pack(Channels color) {
    // Adding a half before the fraction is cut off rounds to the nearest: 99.6 becomes 100. The
    // cap keeps a sum above 255 within a byte.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f)); };
    return {byte(color[0]), byte(color[1]), byte(color[2]), byte(color[3])};
}

// Mixes the four texels around a point. Texel centres lie at halves, hence the 0.5: in a texture 4
// wide, u = 0.5 gives 1.5, an equal mix of texels 1 and 2. The clamp makes points past the border
// repeat the outermost texel.
Channels Sample(const Bitmap& texture, glm::vec2 uv) {
    const glm::ivec2 last = texture.size - 1;
    const glm::vec2 at = glm::clamp(uv * glm::vec2(texture.size) - 0.5f, glm::vec2(0), glm::vec2(last));
    const glm::ivec2 low(at);
    const glm::ivec2 high = glm::min(low + 1, last);
    const glm::vec2 share = at - glm::vec2(low);
    const auto row = [&](int y) {
        const Pixel* pixels = &texture.pixels[y * texture.size.x];
        return Unpack(pixels[low.x]) * (1 - share.x) + Unpack(pixels[high.x]) * share.x;
    };
    return row(low.y) * (1 - share.y) + row(high.y) * share.y;
}

/// A side of a triangle that runs clockwise on screen.
struct Edge {
    GridPoint from, to;

    /// Twice the area that the point makes with this side; positive towards the inside.
    std::int64_t Weigh(GridPoint point) const {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    }
    std::int64_t GainPerPixel() const { return (from.y - to.y) * kSubpixels; }
    /// Only top and left sides own the pixels that lie exactly on them, so no pixel is blended twice.
    std::int64_t LeastWeight() const { return to.y < from.y || (to.y == from.y && to.x > from.x) ? 0 : 1; }

    /// Narrows the columns [first, end) of a row to those inside this side, given the weight at column 0.
    void Narrow(std::int64_t weight, std::int64_t& first, std::int64_t& end) const {
        const std::int64_t spare = weight - LeastWeight();
        const std::int64_t gain = GainPerPixel();
        // At column x the surplus is spare + x * gain, and the pixel is inside while that is not
        // negative. An end of 0 empties the row, as `first` is never below 0.
        if (spare < 0 && gain <= 0) end = 0;
        // Rounded up: spare -300 and gain 256 give 555 / 256 = 2, the first column with no
        // deficit.
        if (spare < 0 && gain > 0) first = std::max(first, (gain - 1 - spare) / gain);
        // Rounded down, plus one for the exclusive end: spare 300 and gain -256 keep columns 0 and
        // 1.
        if (spare >= 0 && gain < 0) end = std::min(end, spare / -gain + 1);
    }
};

GridPoint Snap(const Vertex& vertex) {
    return {std::llround(vertex.position.x * kSubpixels), std::llround(vertex.position.y * kSubpixels)};
}

// The comparisons are false for NaN, so such a corner is turned down before `Snap` has to round
// it.
bool IsDrawable(const Vertex& vertex) {
    return std::abs(vertex.position.x) < kFarthestCorner && std::abs(vertex.position.y) < kFarthestCorner &&
           std::isfinite(vertex.uv.x + vertex.uv.y);
}

void FillTriangle(Bitmap& frame, const Bitmap& texture, std::array<Vertex, 3> corners, PixelArea clip) {
    if (!std::ranges::all_of(corners, IsDrawable)) return;
    const std::int64_t area = Edge{Snap(corners[0]), Snap(corners[1])}.Weigh(Snap(corners[2]));
    if (area == 0) return;
    // Swapping whole vertices makes the triangle clockwise, as `Edge` needs, and keeps each tint
    // and uv with its corner. `area` keeps its old sign, hence the `abs` below.
    if (area < 0) std::swap(corners[1], corners[2]);

    const GridPoint a = Snap(corners[0]), b = Snap(corners[1]), c = Snap(corners[2]);
    // Side i lies across from corner i, so its weight over the area is that corner's share: 1 at
    // the corner, 0 on the side. The shares add up to 1, so only those of b and c need working
    // out.
    const std::array<Edge, 3> opposite{{{b, c}, {c, a}, {a, b}}};
    const float perArea = 1.0f / static_cast<float>(std::abs(area));
    const Channels tint = Unpack(corners[0].tint) / 255;
    const Channels tintToB = Unpack(corners[1].tint) / 255 - tint, tintToC = Unpack(corners[2].tint) / 255 - tint;
    const glm::vec2 uvToB = corners[1].uv - corners[0].uv, uvToC = corners[2].uv - corners[0].uv;

    const auto top = std::max<std::int64_t>(clip.corner.y, std::min({a.y, b.y, c.y}) / kSubpixels);
    const auto bottom = std::min<std::int64_t>(clip.corner.y + clip.size.y, std::max({a.y, b.y, c.y}) / kSubpixels + 1);
    for (std::int64_t y = top; y < bottom; ++y) {
        // The centre of the pixel in column 0, even where the clip begins further right, because
        // `Narrow` and the weights below count columns from 0.
        const GridPoint rowStart{kSubpixels / 2, y * kSubpixels + kSubpixels / 2};
        std::int64_t first = clip.corner.x, end = clip.corner.x + clip.size.x;
        for (const Edge& edge : opposite) edge.Narrow(edge.Weigh(rowStart), first, end);

        const std::int64_t weightB = opposite[1].Weigh(rowStart), weightC = opposite[2].Weigh(rowStart);
        for (std::int64_t x = first; x < end; ++x) {
            const float toB = static_cast<float>(weightB + x * opposite[1].GainPerPixel()) * perArea;
            const float toC = static_cast<float>(weightC + x * opposite[2].GainPerPixel()) * perArea;
            const Channels source =
                Sample(texture, corners[0].uv + uvToB * toB + uvToC * toC) * (tint + tintToB * toB + tintToC * toC);
            Pixel& target = frame.pixels[y * frame.size.x + x];
            // `source` is already multiplied by its alpha, so only the target is scaled: an alpha
            // of 51 leaves 0.8 of what was there.
            target = Pack(source + Unpack(target) * (1 - source[3] * (1.0f / 255)));
        }
    }
}

}  // namespace

TextureId SoftwareGpu::CreateTexture(glm::ivec2 size) {
    m_Textures[++m_LastTexture] = {size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    return m_LastTexture;
}

void SoftwareGpu::Upload(TextureId texture, glm::ivec2 corner, const Bitmap& bitmap) {
    Bitmap& target = m_Textures.at(texture);
    // Copied row by row, since the two bitmaps may differ in width. The bitmap must fit inside the
    // texture at `corner`.
    for (int y = 0; y < bitmap.size.y; ++y) {
        std::copy_n(bitmap.pixels.begin() + y * bitmap.size.x, bitmap.size.x,
                    target.pixels.begin() + (corner.y + y) * target.size.x + corner.x);
    }
}

void SoftwareGpu::DestroyTexture(TextureId texture) {
    m_Textures.erase(texture);
}

void SoftwareGpu::BeginFrame(Pixel background) {
    m_Frame.size = m_Size;
    m_Frame.pixels.assign(static_cast<std::size_t>(m_Size.x) * m_Size.y, background);
}

void SoftwareGpu::Draw(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       PixelArea clip) {
    const Bitmap& source = m_Textures.at(texture);
    // Keeps the writes inside the frame: a clip at x = -10, 50 wide, becomes one at 0, 40 wide.
    // One wholly outside gets a size of zero or less, which leaves the loops of `FillTriangle`
    // nothing to do.
    const glm::ivec2 corner = glm::max(clip.corner, 0);
    const PixelArea visible{corner, glm::min(clip.corner + clip.size, m_Frame.size) - corner};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        FillTriangle(m_Frame, source, {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]},
                     visible);
    }
}

}  // namespace brindlemar
