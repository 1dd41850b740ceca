#include "engine/render/Atlas.h"

#include <algorithm>

namespace brindlemar {
namespace {

constexpr int kPageSize = 2048;
/// Larger bitmaps get pages of their own, so that the many small ones, which are drawn in any order, share few.
constexpr int kBackdropArea = 512 * 512;
constexpr int kPadding = 1;
/// Shelf heights are rounded up to this, so that bitmaps of nearly one height share a shelf.
constexpr int kShelfStep = 8;

Bitmap WithPadding(const Bitmap& bitmap) {
    Bitmap padded{bitmap.size + 2 * kPadding};
    padded.pixels.resize(padded.size.x * padded.size.y);
    if (bitmap.pixels.empty()) return padded;

    for (int y = 0; y < padded.size.y; ++y) {
        const Pixel* from = &bitmap.pixels[std::clamp(y - kPadding, 0, bitmap.size.y - 1) * bitmap.size.x];
        Pixel* to = &padded.pixels[y * padded.size.x];
        to = std::fill_n(to, kPadding, from[0]);
        to = std::copy_n(from, bitmap.size.x, to);
        std::fill_n(to, kPadding, from[bitmap.size.x - 1]);
    }
    return padded;
}

}  // namespace

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    const Bitmap padded = WithPadding(bitmap);
    const auto [page, corner] = Reserve(padded.size);
    m_Gpu.Upload(page.texture, corner, padded);

    const Vec2 topLeft = corner + kPadding;
    return {page.texture, {topLeft / Vec2(page.size), (topLeft + Vec2(bitmap.size)) / Vec2(page.size)}};
}

const AtlasRegion& Atlas::White() {
    if (!m_White) m_White = Add({{1, 1}, {{255, 255, 255, 255}}});
    return *m_White;
}

void Atlas::SetScale(float scale) {
    if (scale == m_Scale) return;
    m_Scale = scale;
    Clear();
}

std::pair<const Atlas::Page&, Vec2i> Atlas::Reserve(Vec2i room) {
    const bool isBackdrop = room.x * room.y > kBackdropArea;
    for (Page& page : m_Pages) {
        if (page.holdsBackdrops != isBackdrop) continue;
        if (const auto corner = page.Reserve(room)) return {page, *corner};
    }
    const Vec2i size = glm::max(room, Vec2i(kPageSize));
    Page& page = m_Pages.emplace_back(Page{m_Gpu.CreateTexture(size), size, isBackdrop});
    return {page, *page.Reserve(room)};
}

std::optional<Vec2i> Atlas::Page::Reserve(Vec2i room) {
    const auto suits = [&](const Shelf& shelf) {
        const bool wasteful = shelf.height > room.y * 3 / 2 + kShelfStep;
        return room.y <= shelf.height && !wasteful && shelf.next.x + room.x <= size.x;
    };
    auto shelf = std::ranges::find_if(shelves, suits);
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
        if (room.x > size.x || top + room.y > size.y) return std::nullopt;
        const int height = (room.y + kShelfStep - 1) / kShelfStep * kShelfStep;
        shelf = shelves.insert(shelves.end(), {{0, top}, std::min(height, size.y - top)});
    }
    const Vec2i corner = shelf->next;
    shelf->next.x += room.x;
    return corner;
}

void Atlas::Clear() {
    for (const Page& page : m_Pages) m_Gpu.DestroyTexture(page.texture);
    m_Pages.clear();
    m_White.reset();
    ++m_Generation;
}

}  // namespace brindlemar
