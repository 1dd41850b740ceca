#pragma once

#include <optional>

#include "engine/widgets/Control.h"

namespace brindlemar {

/// A window on a larger box, which the player drags, flings or turns the wheel over. The ends are elastic.
class ScrollView : public Control {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { OnLateFrame(); }
    void OnDeactivate() override;
    void OnLateFrame() override;
    void Wrap(Painter& painter) override;
    bool AdmitsPointer(Vec2 point) const override { return Area().Contains(point); }

    Box& GetContent() const { return *m_Content; }
    /// 0 shows the start of the content (its top or its left) and 1 its end.
    float Position() const;
    void SetPosition(float position);
    /// How much of the content lies past the far end of the view, in its own units.
    float LeftToSee() const { return Range() - m_Offset; }

    /// Whether a move of the pointer runs more along the view than across it.
    bool Follows(Vec2 move) const { return std::abs(move[Axis()]) >= std::abs(move[1 - Axis()]); }
    /// Stops the content; true when it was moving too fast for the player to have aimed at anything in it.
    bool Catch();
    /// Points are in screen space.
    void BeginDrag(Vec2 point);
    void Drag(Vec2 point);
    void EndDrag() { m_Grip.reset(); }
    void TurnWheel(float notches);

private:
    int Axis() const { return m_IsHorizontal ? 0 : 1; }
    /// The content moves left, or up, as the view goes on through it.
    float Along(Vec2 vector) const { return m_IsHorizontal ? -vector.x : vector.y; }
    float Range() const;
    void Coast(float seconds);
    void PlaceContent();

    Handle<Box> m_Content;
    bool m_IsHorizontal = false;
    /// How far the view is from the start of the content.
    float m_Offset = 0;
    float m_Speed = 0;
    /// While dragging: the offset less the pointer's place along the view.
    std::optional<float> m_Grip;
    /// Asked for, and to be applied again once the content has its size.
    std::optional<float> m_WantedPosition;
};

}  // namespace brindlemar
