/*
 * Turns a string into a picture in two cached steps: Shaped prepares the text from its characters,
 * fonts and direction, and Pictured lays it out for the current area. Both are built on first need
 * and kept. A setter must drop what it makes stale: Reshape drops both and reports the change, a
 * new alignment drops just the picture, and colours are handed over at drawing time, so they drop
 * nothing.
 */
#include "engine/widgets/Label.h"

#include "engine/content/Fields.h"
#include "engine/text/TextPicture.h"
#include "engine/widgets/Theme.h"

namespace brindlemar {

// Both are defined here because the header only declares ShapedText and TextPicture, and
// unique_ptr needs the complete types to delete them.
Label::Label() = default;
Label::~Label() = default;

void Label::Describe(Fields& fields) {
    Anchor alignment;
    fields("text", m_Text);
    fields("size", m_Size);
    fields.Check("size", m_Size > 0, "must be above zero");
    fields("minSize", m_MinSize);
    fields("lineHeight", m_LineHeight);
    fields("color", m_Color);
    fields("outline", m_OutlineColor);
    fields("align", alignment);
    fields("plain", m_IsPlain);
    fields("wrap", m_Wraps);
    fields("rightToLeft", m_IsRightToLeft);
    m_Alignment = alignment.Point();
}

void Label::Draw(Painter& painter) {
    if (m_Text.empty()) return;
    Skin& skin = Skin::Current();
    Pictured().Draw(painter, skin.glyphs, GetColor(), m_OutlineColor.value_or(skin.theme.ink));
}

Vec2 Label::Measure(float width) {
    if (m_Text.empty()) return {0, m_Size};
    const Vec2 outlines(2 * OutlineWidth(), 0);
    // An outline of 3 on each side leaves 194 of a width of 200 for wrapping, and the 6 are added
    // back to the result.
    return MeasureText(Shaped(), Format(), width - outlines.x) + outlines;
}

void Label::SetText(std::string_view text) {
    if (m_Text == text) return;
    m_Text = text;
    Reshape();
}

Color Label::GetColor() const {
    return m_Color.value_or(m_IsPlain ? Skin::Current().theme.ink : Color{});
}

void Label::SetTextSize(float size) {
    if (std::exchange(m_Size, size) != size) Reshape();
}

void Label::SetHorizontalAlignment(float alignment) {
    if (std::exchange(m_Alignment.x, alignment) != alignment) m_Picture.reset();
}

void Label::SetRightToLeft(bool rightToLeft) {
    if (std::exchange(m_IsRightToLeft, rightToLeft) != rightToLeft) Reshape();
}

Bounds Label::TextArea() {
    return Pictured().Layout().extent;
}

Bounds Label::InkArea() {
    return InkOf(Pictured().Layout());
}

float Label::FittedSize() {
    return Pictured().Layout().size;
}

bool Label::IsClipped() {
    return Pictured().Layout().clipped;
}

bool Label::HasMissingGlyphs() {
    return Shaped().HasMissingGlyphs();
}

void Label::Reshape() {
    m_Shaped.reset();
    m_Picture.reset();
    ContentChanged();
}

const ShapedText& Label::Shaped() {
    if (!m_Shaped) m_Shaped = std::make_unique<ShapedText>(m_Text, Skin::Current().fonts, m_IsRightToLeft);
    return *m_Shaped;
}

TextPicture& Label::Pictured() {
    const Bounds area = Area();
    if (m_Picture && area == m_PicturedArea) return *m_Picture;

    Bounds room = area;
    // An area of no size gets a room around its origin instead: a measured 100 by 40 with
    // alignment 0.5 spans -50 to 50 and -20 to 20.
    if (area.Size() == Vec2(0)) room = {-Measure(INFINITY) * m_Alignment, Measure(INFINITY) * (1.f - m_Alignment)};
    const float outline = OutlineWidth();
    TextLayout layout = LayOutText(Shaped(), Format(), Insets{.left = outline, .right = outline}.Inside(room));
    m_Picture = std::make_unique<TextPicture>(std::move(layout), outline / m_Size, Skin::Current().theme.drop);
    m_PicturedArea = area;
    return *m_Picture;
}

TextFormat Label::Format() const {
    return {.size = m_Size,
            .minSize = std::max(m_MinSize.value_or(m_Size * Skin::Current().theme.smallestText), 1.f),
            .lineHeight = m_LineHeight,
            .wraps = m_Wraps,
            .alignment = m_Alignment};
}

float Label::OutlineWidth() const {
    const Theme& theme = Skin::Current().theme;
    // With a share of 0.05, a base of 1 and a maximum of 4, size 40 gives 3, and size 100 gives 4
    // instead of 6.
    return m_IsPlain ? 0 : std::min(m_Size * theme.outlineShare + theme.outlineBase, theme.outlineMax);
}

}  // namespace brindlemar
