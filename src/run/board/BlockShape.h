#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace brindlemar {

class Fields;

/// The cells that an entity covers, authored as rows of text such as ["##", "#."] and turned clockwise `turns` times.
/// Blocks are numbered in reading order, so block 0 is the main block. A block is one unit wide.
class BlockShape {
public:
    /// A rectangle of blocks, both corners included.
    struct Slab {
        Vec2i first;
        Vec2i last;

        Vec2i Size() const { return last - first + 1; }
        bool Contains(const Slab& other) const;
    };

    BlockShape() { Arrange({"#"}, 0); }
    void Describe(Fields& fields);

    /// Column and row of each block, from the top left.
    const std::vector<Vec2i>& Blocks() const { return m_Blocks; }
    bool Has(Vec2i block) const;
    bool IsOpenToTheLeft(Vec2i block) const { return !Has(block - Vec2i(1, 0)); }
    bool IsOpenToTheRight(Vec2i block) const { return !Has(block + Vec2i(1, 0)); }
    /// The largest rectangles that the shape holds, the roomiest first. Together they cover it.
    const std::vector<Slab>& Slabs() const { return m_Slabs; }

    /// Where a column and row lie in the entity. Its origin is the middle of the roomiest slab: that is where its
    /// label reads best and where the player holds it.
    Vec2 ToLocal(Vec2 block) const;
    Bounds LocalBounds(const Slab& slab) const;
    /// The middle of the rectangle around all the blocks.
    Vec2 LocalMiddle() const;
    /// Columns and rows of the rectangle around all the blocks, once turned.
    Vec2i Size() const { return m_Size; }

private:
    void Arrange(const std::vector<std::string>& rows, int turns);
    bool Fills(const Slab& slab) const;
    void FindSlabs();

    std::vector<Vec2i> m_Blocks;
    std::vector<Slab> m_Slabs;
    Vec2i m_Size{1, 1};
};

}  // namespace brindlemar
