/*
 * Gathers the child boxes that take part in a layout and puts each into the room it is given.
 * Items reads the sizes afresh on each call and does not own the boxes.
 */
#include "engine/widgets/Layout.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void Layout::Describe(Fields& fields) {
    fields("padding", m_Padding);
    fields("align", m_Alignment);
    fields.Check("Box", Object().Get<Box>(), "a layout needs one beside it");
}

void Layout::SetPadding(const Insets& padding) {
    m_Padding = padding;
    ContentChanged();
}

std::vector<Layout::Item> Layout::Items() const {
    std::vector<Item> items;
    for (const auto& child : Object().Children()) {
        Box* box = child->IsActive() ? child->Get<Box>() : nullptr;
        if (!box || box->m_IsFloating) continue;
        const glm::bvec2 stretches(box->m_Anchor.Stretches(0), box->m_Anchor.Stretches(1));
        items.push_back({box, glm::mix(box->m_Size * box->m_Shrink, Vec2(0), stretches), stretches});
    }
    return items;
}

void Layout::Item::Place(Bounds room, Vec2 alignment) const {
    const Vec2 slotSize = glm::mix(size, room.Size(), stretches);
    // An item 100 wide that stretches vertically in a 300 by 80 room, aligned at 0.5, gets a 100
    // by 80 slot that starts 100 in.
    const Vec2 corner = room.min + (room.Size() - slotSize) * alignment;
    box->PlaceInSlot({corner, corner + slotSize});
}

}  // namespace brindlemar
