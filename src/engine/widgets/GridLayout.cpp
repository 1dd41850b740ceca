/*
 * Works out a table of equal cells from the children and the width at hand, then measures the grid
 * or places the children by it. Measuring and arranging share that step, so the same width and
 * children give the same table.
 */
#include "engine/widgets/GridLayout.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"

namespace brindlemar {

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("columns", m_Columns);
    fields("cell", m_Cell);
    fields("spacing", m_Spacing);
}

Vec2 GridLayout::Measure(float width) {
    const Table table = Tabulate(Items(), width - Padding().Total().x);
    return Extent(table.cell, {table.columns, table.rows}) + Padding().Total();
}

void GridLayout::Arrange() {
    const std::vector<Item> items = Items();
    const Bounds room = Room();
    const auto [cell, columns, rows] = Tabulate(items, room.Size().x);
    for (int i = 0; i < Count(items); ++i) {
        const int row = i / columns;
        // Only the width varies by row: of 5 items in 3 columns, the last row is aligned as 2
        // cells.
        const Vec2 extent = Extent(cell, {std::min(columns, Count(items) - row * columns), rows});
        const Vec2 corner =
            room.min + (room.Size() - extent) * Alignment() + Vec2(i % columns, rows - 1 - row) * (cell + m_Spacing);
        items[i].Place({corner, corner + cell}, Vec2(0.5f));
    }
}

GridLayout::Table GridLayout::Tabulate(const std::vector<Item>& items, float width) const {
    Vec2 cell = m_Cell;
    if (cell == Vec2(0)) {
        for (const Item& item : items) cell = glm::max(cell, item.size);
    }
    // Half a pixel of grace, for a width that was itself worked out from the cells.
    const int fitting = FloorToInt((width + m_Spacing.x + 0.5f) / (cell.x + m_Spacing.x));
    // At least one, even without items, since the row count divides by it.
    const int columns = std::max(std::min(m_Columns > 0 ? m_Columns : fitting, Count(items)), 1);
    // Rounds up: 7 items in 3 columns take 3 rows.
    return {cell, columns, (Count(items) + columns - 1) / columns};
}

Vec2 GridLayout::Extent(Vec2 cell, Vec2i counts) const {
    // Without rows the subtracted spacing would make the extent negative, hence the floor of zero.
    return glm::max(Vec2(counts) * (cell + m_Spacing) - m_Spacing, 0.f);
}

}  // namespace brindlemar
