#pragma once

#include <optional>

#include "engine/render/Painted.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

/// Shows a sprite in the world with its pivot on the object: at its own size, stretched or nine-sliced to another,
/// or repeated sideways.
class SpriteRenderer : public Painted {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    const Sprite& GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { m_Sprite = sprite; }
    /// In local units.
    void SetSize(Vec2 size) { m_Size = size; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    /// In sizes of the picture, which wraps round.
    void SetTextureOffset(Vec2 offset) { m_Offset = offset; }

    /// In world units, with all its tiles.
    float Width() const { return WorldSize().x; }
    Vec2 WorldSize() const;

private:
    Vec2 LocalSize(float artPixel) const;

    Sprite m_Sprite;
    std::optional<Vec2> m_Size;
    int m_Tiles = 1;
    bool m_FlipX = false;
    bool m_FlipY = false;
    Vec2 m_Offset;
};

}  // namespace brindlemar
