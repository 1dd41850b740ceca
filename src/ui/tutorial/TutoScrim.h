#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Widget.h"

namespace brindlemar {

/// Darkens the screen except for the masks among its children, and frames what they leave lit. Masks that overlap
/// make one opening.
class TutoScrim : public Widget {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    std::vector<Bounds> Openings() const;
    void DrawPatch(Painter& painter, const Bounds& patch, const std::vector<Bounds>& openings) const;

    Color m_Color;
    Sprite m_Frame;
    /// How far the frame reaches beyond an opening.
    float m_FrameMargin = 0;
};

}  // namespace brindlemar
