#pragma once

#include "engine/widgets/Layout.h"

namespace brindlemar {

/// Sets its children in equal cells, row by row from the top. A last row that is not full is aligned by itself.
class GridLayout : public Layout {
public:
    void Describe(Fields& fields) override;
    Vec2 Measure(float width) override;
    void Arrange() override;

private:
    struct Table {
        Vec2 cell;
        int columns;
        int rows;
    };

    Table Tabulate(const std::vector<Item>& items, float width) const;
    Vec2 Extent(Vec2 cell, Vec2i counts) const;

    /// Zero for as many as fit.
    int m_Columns = 0;
    /// Zero for the size of the largest child.
    Vec2 m_Cell;
    Vec2 m_Spacing;
};

}  // namespace brindlemar
