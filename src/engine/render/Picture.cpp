#include "engine/render/Picture.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/ImageCodec.h"

namespace brindlemar {
namespace {

/// A pulse or a pop may enlarge a raster this much before the next size is worth making.
constexpr float kMaxEnlargement = 1.25f;
/// Keeps an enlarged backdrop within what every GPU can hold.
constexpr float kMaxSide = 4000;

/// The smallest area holding everything visible, plus a clear pixel all round for the edges to fade into.
PixelArea InkedArea(const Bitmap& bitmap) {
    Vec2i first = bitmap.size;
    Vec2i last(-1);
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.pixels[y * bitmap.size.x + x].a == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {{0, 0}, {1, 1}};
    first = glm::max(first - 1, 0);
    return {first, glm::min(last + 2, bitmap.size) - first};
}

/// The darkest tones keep their colour, or outlines would turn black.
Pixel Greyed(Pixel pixel) {
    const float grey = (pixel.r + 2 * pixel.g + pixel.b) / 4.f;
    const float share = glm::smoothstep(0.18f, 0.32f, grey / std::max<float>(pixel.a, 1));
    const auto fade = [&](float channel) { return static_cast<std::uint8_t>(glm::mix(channel, grey, share)); };
    return {fade(pixel.r), fade(pixel.g), fade(pixel.b), pixel.a};
}

Bitmap Cropped(const Bitmap& bitmap, PixelArea area) {
    Bitmap cropped{area.size};
    for (int y = area.corner.y; y < area.corner.y + area.size.y; ++y) {
        const auto row = bitmap.pixels.begin() + y * bitmap.size.x + area.corner.x;
        cropped.pixels.insert(cropped.pixels.end(), row, row + area.size.x);
    }
    return cropped;
}

}  // namespace

const Picture::Raster& Picture::Rasterized(Atlas& atlas, float density, Look look) const {
    std::size_t step = 0;
    while (step + 1 < kSizeSteps.size() && kSizeSteps[step] * atlas.Scale() * kMaxEnlargement < density) ++step;

    Cached& cached = m_Cache[static_cast<int>(look)][step];
    if (cached.generation != atlas.Generation()) {
        cached = {atlas.Generation(), Rasterize(atlas, kSizeSteps[step] * atlas.Scale(), look)};
    }
    return cached.raster;
}

Picture::Raster Picture::Rasterize(Atlas& atlas, float scale, Look look) const {
    scale = std::min(scale, kMaxSide / std::max(m_Size.x, m_Size.y));
    const Vec2i size = glm::max(Vec2i(glm::round(m_Size * scale)), 1);
    // Each axis is scaled by itself: an even scale would leave a sliver of the rounded size empty, and tiles apart.
    const std::string svg =
        fmt::format(R"(<svg width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="none">{}</svg>)", size.x,
                    size.y, m_Size.x, m_Size.y, m_Shapes);
    Bitmap bitmap = RasterizeSvg(svg, size);
    if (look == Look::Greys) {
        for (Pixel& pixel : bitmap.pixels) pixel = Greyed(pixel);
    } else if (look == Look::Silhouette) {
        for (Pixel& pixel : bitmap.pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
    }
    if (m_Margins == Margins::Keep) return {atlas.Add(bitmap), {{0, 0}, {1, 1}}};

    const PixelArea inked = InkedArea(bitmap);
    const Vec2 bottomLeft(inked.corner.x, bitmap.size.y - inked.corner.y - inked.size.y);
    const Vec2 canvas = bitmap.size;
    return {atlas.Add(Cropped(bitmap, inked)), {bottomLeft / canvas, (bottomLeft + Vec2(inked.size)) / canvas}};
}

}  // namespace brindlemar
