#include "engine/render/Picture.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "engine/render/Rasterizer.h"
#include "platform/ImageCodec.h"

namespace brindlemar {
namespace {

/// A pulse or a pop may enlarge a raster this much before the next size is worth making.
constexpr float kMaxEnlargement = 1.25f;
/// Keeps an enlarged backdrop within what every GPU can hold.
constexpr float kMaxSide = 4000;
/// More pixels than this take frames to rasterise, so a draft at the smallest size goes first.
constexpr int kSlowArea = 512 * 512;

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
    cropped.pixels.reserve(static_cast<std::size_t>(area.size.x) * area.size.y);
    for (int y = area.corner.y; y < area.corner.y + area.size.y; ++y) {
        const auto row = bitmap.pixels.begin() + y * bitmap.size.x + area.corner.x;
        cropped.pixels.insert(cropped.pixels.end(), row, row + area.size.x);
    }
    return cropped;
}

Artwork Rasterize(std::string_view svg, Vec2i size, Picture::Look look, Picture::Margins margins) {
    Artwork artwork{RasterizeSvg(svg, size), {{0, 0}, {1, 1}}};
    if (margins == Picture::Margins::Trim) {
        const PixelArea inked = InkedArea(artwork.bitmap);
        const Vec2 bottomLeft(inked.corner.x, size.y - inked.corner.y - inked.size.y);
        const Vec2 canvas = size;
        artwork = {Cropped(artwork.bitmap, inked), {bottomLeft / canvas, (bottomLeft + Vec2(inked.size)) / canvas}};
    }
    if (look == Picture::Look::Greys) {
        for (Pixel& pixel : artwork.bitmap.pixels) pixel = Greyed(pixel);
    } else if (look == Picture::Look::Silhouette) {
        for (Pixel& pixel : artwork.bitmap.pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
    }
    return artwork;
}

}  // namespace

const Raster* Picture::Rasterized(Rasterizer& rasterizer, float density, Look look) const {
    const float scale = rasterizer.GetAtlas().Scale();
    std::size_t step = 0;
    while (step + 1 < kSizeSteps.size() && kSizeSteps[step] * scale * kMaxEnlargement < density) ++step;

    const RasterSlot& slot = m_Slots[static_cast<int>(look)][step];
    if (const Raster* raster = rasterizer.Find(slot)) return raster;
    if (!rasterizer.IsOrdered(slot)) Order(rasterizer, step, look);

    const Raster* standIn = Sharpest(rasterizer, look);
    if (standIn || look == Look::Silhouette) return standIn;
    return Sharpest(rasterizer, look == Look::Greys ? Look::Colors : Look::Greys);
}

void Picture::Order(Rasterizer& rasterizer, std::size_t step, Look look) const {
    const float scale =
        std::min(kSizeSteps[step] * rasterizer.GetAtlas().Scale(), kMaxSide / std::max(m_Size.x, m_Size.y));
    const Vec2i size = glm::max(Vec2i(glm::round(m_Size * scale)), 1);
    // Each axis is scaled by itself: an even scale would leave a sliver of the rounded size empty, and tiles apart.
    std::string svg =
        fmt::format(R"(<svg width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="none">{}</svg>)", size.x,
                    size.y, m_Size.x, m_Size.y, m_Shapes);
    Rasterizer::Job job = std::bind_front(Rasterize, std::move(svg), size, look, m_Margins);

    auto& slots = m_Slots[static_cast<int>(look)];
    const bool mayComeLater = step > 0 && size.x * size.y > kSlowArea && rasterizer.TakesDrafts();
    if (!mayComeLater) return rasterizer.Order(slots[step], std::move(job));
    if (!rasterizer.IsOrdered(slots[0]) && !Sharpest(rasterizer, look)) Order(rasterizer, 0, look);
    rasterizer.OrderForLater(slots[step], std::move(job));
}

const Raster* Picture::Sharpest(const Rasterizer& rasterizer, Look look) const {
    for (const RasterSlot& slot : m_Slots[static_cast<int>(look)] | std::views::reverse) {
        if (const Raster* raster = rasterizer.Find(slot)) return raster;
    }
    return nullptr;
}

}  // namespace brindlemar
