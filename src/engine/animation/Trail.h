#pragma once

#include <vector>

#include "engine/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painted.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

/// A ribbon that tapers and fades behind a moving object, through the places where it was drawn.
class Trail : public Painted {
public:
    void Describe(Fields& fields) override;
    void OnDeactivate() override { Clear(); }
    void Draw(Painter& painter) override;

    /// Call after a jump, or the ribbon spans it.
    void Clear() { m_Marks.clear(); }

private:
    struct Mark {
        Vec2 position;
        double time = 0;
    };

    void Record(double now, float artPixel);
    void BuildRibbon(double now, float width);

    float m_Life = 0.2f;
    /// In design pixels, at the head.
    float m_Width = 24;
    /// Multiplies the colour by the end of the ribbon.
    Color m_TailTint{1, 1, 1, 0};
    Sprite m_Sprite;
    TimeBase m_Clock = TimeBase::Game;

    /// The oldest first.
    std::vector<Mark> m_Marks;
    Mesh m_Ribbon;
};

}  // namespace brindlemar
