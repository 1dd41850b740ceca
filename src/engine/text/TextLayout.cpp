/*
 * Looks for a size at which a shaped text fits its rectangle, then gives each glyph a pen
 * position. A block wraps and measures the text at one size, and blocks are rebuilt at smaller
 * sizes until one fits or the smallest size is reached. Shaped widths, offsets and advances are in
 * ems, so they are multiplied by the size on their way into the room's space.
 */
#include "engine/text/TextLayout.h"

#include "engine/math/Numbers.h"

namespace brindlemar {
namespace {

/// From the top of a line, which is one em tall, down to its baseline: it centres capitals and digits.
constexpr float kAscent = 0.865f;
constexpr float kShrinkStep = 0.96f;
// In the room's units: a text 100.4 wide still fits a room of 100.
constexpr float kFitTolerance = 0.5f;

/// The lines of a text at one size.
struct Block {
    std::vector<ShapedText::Line> lines;
    float size;
    Vec2 extent;

    // Wrapping happens in ems, so a width of 400 at size 40 allows lines of 10 ems.
    Block(const ShapedText& text, const TextFormat& format, float textSize, float width)
        : lines(text.Wrap(format.wraps ? width / textSize : INFINITY)), size(textSize) {
        for (const ShapedText::Line& line : lines) extent.x = std::max(extent.x, line.width * size);
        // The first line takes one em and each later one a line height: three lines at size 40 and
        // line height 1.2 take 3.4 ems, or 136.
        extent.y = (1 + std::max(Count(lines) - 1, 0) * format.lineHeight) * size;
    }

    bool Fits(Vec2 room) const {
        // A split word counts as not fitting even when the extent does, so the text shrinks before
        // it breaks words.
        return lines.empty() || (glm::all(glm::lessThanEqual(extent, room + kFitTolerance)) &&
                                 std::ranges::none_of(lines, &ShapedText::Line::splitsWord));
    }
};

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, const Bounds& room) {
    Block block(text, format, format.size, room.Size().x);
    while (!block.Fits(room.Size()) && block.size > format.minSize) {
        // The limit makes the last step land exactly on the smallest size, which ends the loop.
        block = Block(text, format, std::max(block.size * kShrinkStep, format.minSize), room.Size().x);
    }

    const Vec2 corner = room.min + (room.Size() - block.extent) * format.alignment;
    TextLayout layout{
        .size = block.size, .extent = {corner, corner + block.extent}, .clipped = !block.Fits(room.Size())};
    // Y grows upwards, so the pen starts below the top edge and goes down line by line.
    Vec2 pen(0, layout.extent.max.y - kAscent * block.size);
    for (const ShapedText::Line& line : block.lines) {
        // The corner has aligned the block in the room; this aligns each shorter line within the
        // block.
        pen.x = corner.x + (block.extent.x - line.width * block.size) * format.alignment.x;
        for (const Glyph* glyph : text.InVisualOrder(line)) {
            layout.glyphs.push_back({glyph->font, glyph->id, pen + glyph->offset * block.size, text.ColorOf(*glyph)});
            pen.x += glyph->advance * block.size;
        }
        pen.y -= format.lineHeight * block.size;
    }
    return layout;
}

Bounds InkOf(const TextLayout& layout) {
    // Inside out, so that the first shape with ink sets both corners. Without one it stays that
    // way and an empty rectangle is returned.
    Bounds ink{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Bounds shape = glyph.font->InkOf(glyph.id);
        if (shape.IsEmpty()) continue;
        ink.min = glm::min(ink.min, glyph.pen + shape.min * layout.size);
        ink.max = glm::max(ink.max, glyph.pen + shape.max * layout.size);
    }
    return ink.IsEmpty() ? Bounds{} : ink;
}

Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float width) {
    return Block(text, format, format.size, width).extent;
}

}  // namespace brindlemar
