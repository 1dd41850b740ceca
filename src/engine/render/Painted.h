#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/SpriteStyle.h"

namespace brindlemar {

/// A drawable whose art can be tinted, washed with a colour and made to glow.
class Painted : public Drawable {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return m_Paint.tint; }
    void SetColor(Color color) { m_Paint.tint = color; }
    /// Blends the art towards `wash` as far as its alpha says.
    void SetWash(Color wash) { m_Paint.wash = wash; }
    void SetGlow(float glow) { m_Paint.glow = glow; }

protected:
    const Paint& GetPaint() const { return m_Paint; }

private:
    Paint m_Paint;
};

}  // namespace brindlemar
