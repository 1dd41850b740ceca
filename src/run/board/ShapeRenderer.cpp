/*
 * Paints a block shape in layers, each coat over the one before, so the order of the coats decides
 * what stays visible. A plain coat is one rounded sprite for each slab plus fillets in the inner
 * corners; a band coat is strips along the upward edges, without fillets. Grid rows count
 * downwards while local y points up, hence the flipped signs between the two.
 */
#include "run/board/ShapeRenderer.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/render/Painter.h"
#include "run/board/GridGPEntity.h"

namespace brindlemar {
namespace {

constexpr Vec2i kDiagonals[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
/// A fillet reaches this far into the body, or a seam would show between the two.
constexpr float kFilletOverlap = 1.5f;

}  // namespace

void ShapeRenderer::Coat::Describe(Fields& fields) {
    fields("side", side);
    // Set before top and bottom are read, which makes side their default: side 4 and top 6 alone
    // give a bottom of 4.
    top = bottom = side;
    fields("top", top);
    fields("bottom", bottom);
    fields("radius", radius);
    fields("innerRadius", innerRadius);
    fields("band", band);
    fields("depth", depth);
    fields("mix", mix);
}

Color ShapeRenderer::Coat::Shade(Color color) const {
    // Squaring keeps a full channel at 1 and pulls weaker ones down: at depth 0.5, channels of 0.8
    // and 0.4 become 0.72 and 0.28.
    return Lerp(Lerp(color, color * color, depth), mix, mix.a).WithAlpha(1);
}

void ShapeRenderer::Describe(Fields& fields) {
    Painted::Describe(fields);
    fields("entity", m_Entity);
    fields("rounded", m_Rounded);
    fields("fillet", m_Fillet);
    fields("glint", m_Glint);
    fields("coats", m_Coats);
}

void ShapeRenderer::Draw(Painter& painter) {
    const BlockShape& shape = m_Entity->GetShape();
    for (const Coat& coat : m_Coats) {
        if (coat.band) {
            DrawBands(painter, shape, coat);
        } else {
            for (const BlockShape::Slab& slab : shape.Slabs()) DrawRounded(painter, shape.LocalBounds(slab), coat);
            DrawFillets(painter, shape, coat);
        }
    }
    painter.DrawSprite(m_Glint, shape.LocalBounds({shape.Blocks().front(), shape.Blocks().front()}));
}

Color ShapeRenderer::BodyColor() const {
    const Paint& paint = GetPaint();
    return Lerp(paint.tint, paint.wash, paint.wash.a);
}

void ShapeRenderer::DrawRounded(Painter& painter, Bounds area, const Coat& coat) const {
    area.min += Vec2(coat.side, coat.bottom) / kPixelsPerUnit;
    area.max -= Vec2(coat.side, coat.top) / kPixelsPerUnit;
    // Measured from the top edge after its inset, so a band ignores the coat's bottom inset.
    if (coat.band) area.min.y = area.max.y - *coat.band / kPixelsPerUnit;
    const SpriteStyle style{.paint = {coat.Shade(BodyColor())}, .detailScale = coat.radius / m_Rounded.Slice().left};
    painter.DrawSprite(m_Rounded, area, style);
}

void ShapeRenderer::DrawBands(Painter& painter, const BlockShape& shape, const Coat& coat) const {
    const auto facesUp = [&shape](Vec2i block) { return shape.Has(block) && !shape.Has(block - Vec2i(0, 1)); };
    for (const Vec2i& first : shape.Blocks()) {
        // A band starts at the leftmost block of a run, so that neighbours share one strip instead
        // of each getting rounded ends.
        if (!facesUp(first) || facesUp(first - Vec2i(1, 0))) continue;
        Vec2i last = first;
        while (facesUp(last + Vec2i(1, 0))) ++last.x;
        DrawRounded(painter, shape.LocalBounds({first, last}), coat);
    }
}

void ShapeRenderer::DrawFillets(Painter& painter, const BlockShape& shape, const Coat& coat) const {
    for (const Vec2i& block : shape.Blocks()) {
        for (const Vec2i& way : kDiagonals) {
            // An inner corner is an empty diagonal cell with both cells between it and the block
            // filled.
            if (shape.Has(block + way) || !shape.Has(block + Vec2i(way.x, 0)) || !shape.Has(block + Vec2i(0, way.y))) {
                continue;
            }
            const Vec2 outwards = Vec2(way.x, -way.y) / kPixelsPerUnit;
            const Vec2 inset = Vec2(coat.side, way.y < 0 ? coat.top : coat.bottom) + kFilletOverlap;
            const Vec2 corner = shape.ToLocal(Vec2(block) + Vec2(way) / 2.f) - outwards * inset;
            // In pixels, with side 4, top 6 and innerRadius 10, the fillet up and to the right
            // runs from 5.5 left of and 7.5 below the cells' corner to 6 right of and 4 above it.
            const Vec2 opposite = corner + outwards * (coat.innerRadius + kFilletOverlap);
            const SpriteStyle style{.paint = {coat.Shade(BodyColor())}, .flipX = way.x<0, .flipY = way.y> 0};
            painter.DrawSprite(m_Fillet, {glm::min(corner, opposite), glm::max(corner, opposite)}, style);
        }
    }
}

}  // namespace brindlemar
