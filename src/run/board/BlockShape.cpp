/*
 * Turns rows of text into an ordered list of blocks and the largest rectangles they fill. Arrange
 * does this in a fixed order: read, turn, sort, then find the slabs. ToLocal takes its origin from
 * the first slab, so the shape needs at least one block.
 */
#include "run/board/BlockShape.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"

namespace brindlemar {
namespace {

constexpr char kBlockMark = '#';

}  // namespace

bool BlockShape::Slab::Contains(const Slab& other) const {
    return glm::min(first, other.first) == first && glm::max(last, other.last) == last;
}

void BlockShape::Describe(Fields& fields) {
    std::vector<std::string> rows;
    int turns = 0;
    fields("shape", rows);
    fields("turns", turns);
    // Without rows the shape keeps what it had, which is a single block after construction.
    if (rows.empty()) return;
    Arrange(rows, turns);
    fields.Check("shape", !m_Blocks.empty(), "needs a block, written #");
}

bool BlockShape::Has(Vec2i block) const {
    return std::ranges::find(m_Blocks, block) != m_Blocks.end();
}

Vec2 BlockShape::ToLocal(Vec2 block) const {
    // Converted to floats before halving, so half units survive. For ["##", "#."] the first slab
    // is the top row, the origin is (0.5, 0), and block (0, 1) lies at (-0.5, -1), because rows
    // count downwards.
    const Vec2 origin = Vec2(m_Slabs.front().first + m_Slabs.front().last) / 2.f;
    return {block.x - origin.x, origin.y - block.y};
}

Bounds BlockShape::LocalBounds(const Slab& slab) const {
    return Bounds::Around(ToLocal(Vec2(slab.first + slab.last) / 2.f), slab.Size());
}

Vec2 BlockShape::LocalMiddle() const {
    return ToLocal(Vec2(m_Size - 1) / 2.f);
}

void BlockShape::Arrange(const std::vector<std::string>& rows, int turns) {
    m_Blocks.clear();
    m_Size = {0, Count(rows)};
    for (int y = 0; y < Count(rows); ++y) {
        // Rows may differ in length; the longest sets the width.
        m_Size.x = std::max(m_Size.x, Count(rows[y]));
        for (int x = 0; x < Count(rows[y]); ++x) {
            if (rows[y][x] == kBlockMark) m_Blocks.emplace_back(x, y);
        }
    }
    for (int turn = 0; turn < turns; ++turn) {
        // Uses the height from before this turn: in a shape three rows high, block (0, 0) moves to
        // (2, 0).
        for (Vec2i& block : m_Blocks) block = {m_Size.y - 1 - block.y, block.x};
        m_Size = {m_Size.y, m_Size.x};
    }
    // Turning breaks the reading order, and with it the choice of block 0.
    std::ranges::sort(m_Blocks, {}, [](Vec2i block) { return std::pair(block.y, block.x); });
    FindSlabs();
}

bool BlockShape::Fills(const Slab& slab) const {
    const auto inside = std::ranges::count_if(m_Blocks, [&](Vec2i block) { return slab.Contains({block, block}); });
    // A pair such as (1, 0) and (0, 1) has a size of 0 by 2 and holds no block, so without the
    // first test 0 would equal 0 and it would pass.
    return inside > 0 && inside == slab.Size().x * slab.Size().y;
}

void BlockShape::FindSlabs() {
    std::vector<Slab> filled;
    for (const Vec2i& first : m_Blocks) {
        for (const Vec2i& last : m_Blocks) {
            if (Fills({first, last})) filled.push_back({first, last});
        }
    }
    // Larger areas come first, and the wider of two equal ones, so a slab is reached only after
    // every slab that could contain it.
    std::ranges::stable_sort(filled, std::greater(),
                             [](const Slab& slab) { return std::pair(slab.Size().x * slab.Size().y, slab.Size().x); });
    m_Slabs.clear();
    for (const Slab& slab : filled) {
        const auto holdsIt = [&slab](const Slab& larger) { return larger.Contains(slab); };
        if (std::ranges::none_of(m_Slabs, holdsIt)) m_Slabs.push_back(slab);
    }
}

}  // namespace brindlemar
