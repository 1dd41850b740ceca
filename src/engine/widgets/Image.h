#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteStyle.h"
#include "engine/widgets/Widget.h"

namespace brindlemar {

/// `Contain` and `Cover` keep the sprite's proportions: inside the box, or over all of it.
enum class ImageFit { Stretch, Contain, Cover, Tile };

/// Shows a sprite over its box, or a plain colour when it is authored with a colour and no sprite.
class Image : public Widget {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;
    Vec2 Measure(float width) override;
    bool TakesPointer() const override;

    const Sprite& GetSprite() const { return m_Sprite; }
    void SetSprite(const Sprite& sprite);
    Color GetColor() const { return m_Style.paint.tint; }
    void SetColor(Color color) { m_Style.paint.tint = color; }
    void SetOpacity(float opacity) { m_Style.paint.tint.a = opacity; }
    float Fill() const { return m_Style.fill; }
    /// Kept within 0 and 1.
    void SetFill(float fill);
    void SetGlow(float glow) { m_Style.paint.glow = glow; }
    /// Blends the sprite towards this colour as far as its alpha says; opaque, it leaves a flat silhouette.
    void SetWash(Color wash) { m_Style.paint.wash = wash; }
    /// Enlarges nine-slice borders and tiles.
    void SetBorderScale(float scale) { m_Style.detailScale = scale; }
    /// Slides the picture by this many times its size, wrapping round.
    void SetOffset(Vec2 offset) { m_Style.offset = offset; }
    void SetTakesPointer(bool takesPointer) { m_TakesPointer = takesPointer; }

private:
    Bounds FittedArea() const;

    Sprite m_Sprite;
    SpriteStyle m_Style;
    ImageFit m_Fit = ImageFit::Stretch;
    bool m_IsPlainColor = false;
    /// Unless it is told, only the face of a control takes the pointer.
    std::optional<bool> m_TakesPointer;
};

}  // namespace brindlemar
