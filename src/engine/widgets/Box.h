#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Anchor.h"

namespace brindlemar {

/// The layout rectangle of a widget, anchored in the nearest box above it or in the screen. The object's position is
/// the box's pivot, so moving the object moves the box. Along an axis with no size and no stretch it fits its content.
class Box : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - m_Origin; }
    void SetAnchoredPosition(Vec2 position);

    /// This and the places below bring pending layouts up to date first.
    Vec2 Size() const;
    /// An axis that stretches keeps following its anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    void SetMargin(const Insets& margin);

    /// Under a screen, the world is the screen's design pixels.
    Vec3 WorldCenter() const;
    Bounds WorldBounds() const;
    /// Puts the pivot on a point of the screen, also from inside a world panel.
    void MoveToScreenPoint(Vec2 point);

    /// The rectangle in the object's own space, as last laid out.
    Bounds Area() const { return {-m_Pivot * m_Size, (1.f - m_Pivot) * m_Size}; }
    /// The area of the object's own box, or else of the nearest one above it, or else of its screen.
    static Bounds AreaOf(const SceneObject& object);

    /// Its content has changed: it is measured and arranged again before it is next asked about or drawn.
    void Invalidate();

    Event<> onResized;

private:
    friend class Layout;
    friend class LayoutQueue;

    static void PlaceBoxesBelow(const SceneObject& object);
    Bounds Frame() const;
    void Place();
    void PlaceInSlot(const Bounds& slot);
    void SetLength(int axis, float length);
    void Refresh();
    void Resize(Vec2 size);
    Vec2 MeasureContent(float width) const;
    bool FitsContent(int axis) const { return m_FitsContent[axis] && !m_Anchor.Stretches(axis); }

    Anchor m_Anchor;
    Vec2 m_Pivot{0.5f};
    Insets m_Margin;
    Vec2 m_Size;
    glm::bvec2 m_FitsContent{false};
    float m_MaxWidth = INFINITY;
    bool m_IsFloating = false;

    /// Where the pivot is, in the parent's space, when the anchored position is zero.
    Vec2 m_Origin;
    /// The room that a layout gave it, for as long as that layout's object is its parent.
    Bounds m_Slot;
    Handle<SceneObject> m_SlotGiver;
    float m_Shrink = 1;
    bool m_IsQueued = false;
};

}  // namespace brindlemar
