/*
 * Works out which part of a picture each patch of a rectangle shows, one axis at a time. `Arrange`
 * first fills columns and rows over the whole rectangle, by slicing or by repeating, then mirrors
 * them and finally trims them to the filled part. The helpers count on that order: repeated spans
 * may stick out of the rectangle until they are trimmed. Round fills are cut from a polygon
 * instead.
 */
#include "engine/render/SpriteLayout.h"

#include <numbers>

#include "engine/math/Numbers.h"

namespace brindlemar {
namespace {

using Spans = std::vector<SpriteSpan>;

/// Borders are given as fractions of the picture, whose whole length would be `natural`. They shrink when the
/// rectangle is too small for both.
void Slice(Spans& spans, float from, float to, float natural, float startBorder, float endBorder) {
    // The borders must not both be zero. With borders 0.2 and 0.3 and a natural length of 100, a
    // rectangle 200 long gets borders of 20 and 30. One 40 long gets a length of 80, so borders of
    // 16 and 24 meet and the middle is empty.
    const float length = std::min(natural, (to - from) / (startBorder + endBorder));
    const float innerFrom = from + startBorder * length;
    const float innerTo = to - endBorder * length;
    spans = {{from, innerFrom, 0, startBorder},
             {innerFrom, innerTo, startBorder, 1 - endBorder},
             {innerTo, to, 1 - endBorder, 1}};
}

void Repeat(Spans& spans, float from, float to, float period, float offset) {
    spans.clear();
    // Taking the floor wraps negative offsets too: -0.25 acts as 0.75. From 0 to 25 with period 10
    // and offset 1.25, it starts at -2.5 and needs three spans.
    const float first = from - (offset - std::floor(offset)) * period;
    const int count = CeilToInt((to - first) / period);
    for (int i = 0; i < count; ++i) spans.push_back({first + i * period, first + (i + 1) * period});
}

void Trim(Spans& spans, float from, float to) {
    // Dropping empty spans first keeps the division below from being by zero.
    std::erase_if(spans, [&](const SpriteSpan& span) { return std::min(span.to, to) <= std::max(span.from, from); });
    for (SpriteSpan& span : spans) {
        const auto pictureAt = [span](float place) {
            return Lerp(span.pictureFrom, span.pictureTo, Clamp01((place - span.from) / (span.to - span.from)));
        };
        // A span from 0 to 10 that shows the whole picture, trimmed at 4, shows 0.4 to 1.
        span = {std::max(span.from, from), std::min(span.to, to), pictureAt(from), pictureAt(to)};
    }
}

// The picture's ends are swapped rather than the span's, so `from` stays below `to`, as `Trim`
// needs.
void Mirror(Spans& spans, float center) {
    for (SpriteSpan& span : spans)
        span = {2 * center - span.to, 2 * center - span.from, span.pictureTo, span.pictureFrom};
}

}  // namespace

void SpriteLayout::Arrange(const Sprite& sprite, const Bounds& area, const SpriteStyle& style, float artPixel) {
    const Vec2 size = sprite.Size();
    const SliceInsets slice = sprite.Slice();
    const Vec2 natural = size * artPixel * style.detailScale;
    const bool tiled = style.fit == SpriteFit::Tile;
    const bool slicedX = !tiled && slice.left + slice.right > 0;
    const bool slicedY = slice.top + slice.bottom > 0;
    // An axis that neither tiles nor slices takes the whole rectangle as its period, so `Repeat`
    // stretches one copy over it, or two parts of it when slid.
    const Vec2 period(tiled || slicedX ? natural.x : area.Size().x, slicedY ? natural.y : area.Size().y);
    unitsPerPixel = std::max(period.x / size.x, period.y / size.y);

    if (slicedX) {
        Slice(columns, area.min.x, area.max.x, period.x, slice.left / size.x, slice.right / size.x);
    } else {
        Repeat(columns, area.min.x, area.max.x, period.x, style.offset.x);
    }
    if (slicedY) {
        // Rows run upwards, so the bottom border comes first.
        Slice(rows, area.min.y, area.max.y, period.y, slice.bottom / size.y, slice.top / size.y);
    } else {
        Repeat(rows, area.min.y, area.max.y, period.y, style.offset.y);
    }
    if (style.flipX) Mirror(columns, area.Center().x);
    if (style.flipY) Mirror(rows, area.Center().y);

    // Trimmed after mirroring, so a flip does not change which side the fill starts from.
    const Bounds filled = FilledPart(area, style);
    Trim(columns, filled.min.x, filled.max.x);
    Trim(rows, filled.min.y, filled.max.y);
}

Bounds FilledPart(Bounds area, const SpriteStyle& style) {
    // A fill of 0.25 to the right leaves 0 to 2 of 0 to 8. Round directions match no case and
    // leave the area whole.
    const Vec2 missing = area.Size() * (1 - Clamp01(style.fill));
    if (style.fillDirection == FillDirection::Right) area.max.x -= missing.x;
    if (style.fillDirection == FillDirection::Left) area.min.x += missing.x;
    if (style.fillDirection == FillDirection::Up) area.max.y -= missing.y;
    if (style.fillDirection == FillDirection::Down) area.min.y += missing.y;
    return area;
}

void CutToWedge(Polygon& polygon, Vec2 center, float fromTurn, float toTurn) {
    // The way a clockwise hand moves at that angle, not where it points: at the top it is (1, 0).
    // Each cut keeps the side this faces, negated for the end angle.
    const auto clockwiseAt = [](float turn) {
        const float radians = 2 * std::numbers::pi_v<float> * turn;
        return Vec2(std::cos(radians), -std::sin(radians));
    };
    polygon.Cut(&Polygon::Corner::position, center, clockwiseAt(fromTurn));
    polygon.Cut(&Polygon::Corner::position, center, -clockwiseAt(toTurn));
}

}  // namespace brindlemar
