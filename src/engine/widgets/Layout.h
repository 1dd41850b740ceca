#pragma once

#include "engine/widgets/Widget.h"

namespace brindlemar {

/// Base of the widgets that arrange their active children. Children without a box, or with a floating one, are left
/// alone.
class Layout : public Widget {
public:
    void Describe(Fields& fields) override;

    const Insets& Padding() const { return m_Padding; }
    void SetPadding(const Insets& padding);

    virtual void Arrange() = 0;

protected:
    struct Item {
        Box* box;
        /// Zero along an axis on which the box stretches.
        Vec2 size;
        glm::bvec2 stretches;

        /// Fills the room along the axes on which it stretches, and is aligned in it along the others.
        void Place(Bounds room, Vec2 alignment) const;
    };

    std::vector<Item> Items() const;
    Bounds Room() const { return m_Padding.Inside(Area()); }
    Vec2 Alignment() const { return m_Alignment.Point(); }

private:
    Insets m_Padding;
    Anchor m_Alignment;
};

}  // namespace brindlemar
