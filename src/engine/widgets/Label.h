#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/widgets/Widget.h"

namespace brindlemar {

class ShapedText;
class TextPicture;
struct TextFormat;

/// Shows a text with `<color=#RRGGBB>` and `<br>` tags, wrapped and shrunk to fit its box. Setting a text is cheap:
/// it is shaped only when it is drawn or measured.
class Label : public Widget {
public:
    Label();
    ~Label() override;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;
    Vec2 Measure(float width) override;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    Color GetColor() const;
    void SetColor(Color color) { m_Color = color; }
    void SetOpacity(float opacity) { SetColor(GetColor().WithAlpha(opacity)); }
    void SetTextSize(float size);
    /// 0 is left, 0.5 the middle and 1 right.
    void SetHorizontalAlignment(float alignment);
    /// Makes paragraphs run from the right even when they start with a Latin word or hold no letters.
    void SetRightToLeft(bool rightToLeft);

    /// The part of its area that the text covers.
    Bounds TextArea();
    /// What its letters cover once laid out, without their outline and shadow; empty when they show no ink.
    Bounds InkArea();
    /// The size that the text has shrunk to, if it had to.
    float FittedSize();
    /// Even at its smallest the text overflows its box or has to split a word.
    bool IsClipped();
    bool HasMissingGlyphs();

private:
    const ShapedText& Shaped();
    TextPicture& Pictured();
    TextFormat Format() const;
    float OutlineWidth() const;
    void Reshape();

    std::string m_Text;
    float m_Size = 40;
    std::optional<float> m_MinSize;
    float m_LineHeight = 1.2f;
    std::optional<Color> m_Color;
    std::optional<Color> m_OutlineColor;
    Vec2 m_Alignment{0.5f};
    bool m_IsPlain = false;
    bool m_Wraps = true;
    bool m_IsRightToLeft = false;

    std::unique_ptr<ShapedText> m_Shaped;
    std::unique_ptr<TextPicture> m_Picture;
    Bounds m_PicturedArea;
};

}  // namespace brindlemar
