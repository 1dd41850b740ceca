/*
 * Measures a run of items along one axis and lays them out there. Measuring and arranging both
 * rest on Extent, so they count sizes and gaps alike.
 */
#include "engine/widgets/Stack.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"

namespace brindlemar {

void Stack::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("spacing", m_Spacing);
}

Vec2 Stack::Measure(float) {
    return Extent(Items()) + Padding().Total();
}

Vec2 Stack::Extent(const std::vector<Item>& items) const {
    const int across = 1 - m_Axis;
    Vec2 extent;
    // Three items have two gaps; the lower bound keeps an empty list from giving a negative
    // length.
    extent[m_Axis] = m_Spacing * std::max(Count(items) - 1, 0);
    for (const Item& item : items) {
        extent[m_Axis] += item.size[m_Axis];
        extent[across] = std::max(extent[across], item.size[across]);
    }
    return extent;
}

void Stack::Arrange() {
    std::vector<Item> items = Items();
    if (m_Axis == 1) std::ranges::reverse(items);  // y points up, and a column reads downwards

    Bounds room = Room();
    const float spare = room.Size()[m_Axis] - Extent(items)[m_Axis];
    const auto stretching = std::ranges::count_if(items, [&](const Item& item) { return item.stretches[m_Axis]; });
    // Alignment moves the run only when nothing stretches. Spare room may be negative: a run 20
    // too long, aligned at 0.5, starts 10 before the room.
    if (stretching == 0) room.min[m_Axis] += spare * Alignment()[m_Axis];

    for (const Item& item : items) {
        const float length = item.stretches[m_Axis] ? std::max(spare, 0.f) / stretching : item.size[m_Axis];
        room.max[m_Axis] = room.min[m_Axis] + length;
        item.Place(room, Alignment());
        room.min[m_Axis] += length + m_Spacing;
    }
}

}  // namespace brindlemar
