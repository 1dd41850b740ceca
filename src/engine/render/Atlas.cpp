#include "engine/render/Atlas.h"

#include <algorithm>

#include "engine/math/Numbers.h"

namespace brindlemar {
namespace {

/// In design pixels, where the GPU allows: one page then holds the menu and a run, whatever the size of the window.
constexpr int kPageSize = 4096;
constexpr int kSmallestPage = 1024;
/// Larger bitmaps get a page each, so that the many small ones, which are drawn in any order, share few.
constexpr int kBackdropsPerPage = 64;
constexpr int kPadding = 1;
/// Shelf heights are rounded up to this, so that bitmaps of nearly one height share a shelf.
constexpr int kShelfStep = 8;

}  // namespace

Bitmap Atlas::Padded(const Bitmap& bitmap) {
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

AtlasRegion Atlas::Add(const Bitmap& padded) {
    const auto [page, corner] = Reserve(padded.size);
    m_Gpu.Upload(page.texture, corner, padded);

    const Vec2 topLeft = corner + kPadding;
    return {page.texture, {topLeft / Vec2(page.size), (topLeft + Vec2(padded.size - 2 * kPadding)) / Vec2(page.size)}};
}

const AtlasRegion& Atlas::White() {
    if (!m_White) m_White = Add(Padded({{1, 1}, {{255, 255, 255, 255}}}));
    return *m_White;
}

void Atlas::SetScale(float scale) {
    if (scale == m_Scale) return;
    m_Scale = scale;
    Clear();
}

std::pair<const Atlas::Page&, Vec2i> Atlas::Reserve(Vec2i room) {
    const int side = std::clamp(CeilToInt(kPageSize * m_Scale), kSmallestPage, kPageSize);
    const bool isBackdrop = room.x * room.y > side * side / kBackdropsPerPage || std::max(room.x, room.y) > side;
    if (!isBackdrop) {
        for (Page& page : m_Pages) {
            if (const auto corner = page.Reserve(room)) return {page, *corner};
        }
    }
    const Vec2i size = isBackdrop ? room : Vec2i(side);
    Page& page = m_Pages.emplace_back(Page{m_Gpu.CreateTexture(size), size});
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
