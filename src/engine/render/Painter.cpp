/*
 * Turns sprites, pictures, meshes and rectangles in local space into textured shapes in window
 * pixels, gathered in one batch. Begin comes first in a frame, since it starts the batch and
 * resets the state that places, clips and fades what follows. Sprites, pictures and textured
 * meshes go through ForEachCoat, which looks up the rasters and hands each coat's colour to a
 * callback that adds the geometry. Looking up a raster may also order it, so painting again after
 * a delivery can show more.
 */
#include "engine/render/Painter.h"

#include "engine/math/Numbers.h"
#include "engine/render/Rasterizer.h"

namespace brindlemar {
namespace {

/// Fractions of a picture count from its bottom, texture coordinates from the top.
Vec2 TexturePoint(const AtlasRegion& region, Vec2 fraction) {
    return region.uv.min + region.uv.Size() * Vec2(fraction.x, 1 - fraction.y);
}

// True when one quad is enough, so that DrawSprite can skip the layout; a fill of 0.9 alone rules
// it out.
bool IsPlain(const Sprite& sprite, const SpriteStyle& style) {
    return style.fit == SpriteFit::Stretch && style.fill >= 1 && !style.flipX && !style.flipY &&
           style.offset == Vec2() && sprite.Slice() == SliceInsets();
}

/// How many local units the whole picture spans, judged by the first triangle.
float PictureSpan(const Mesh& mesh) {
    float span = 0;
    for (int i = 0; i < 3; ++i) {
        const Mesh::Point& from = mesh.points[mesh.triangles[i]];
        const Mesh::Point& to = mesh.points[mesh.triangles[(i + 1) % 3]];
        const float across = glm::distance(from.uv, to.uv);
        // An edge whose ends share a uv would divide by zero. One that is 50 units long and
        // crosses 0.25 of the picture gives a span of 200.
        if (across > 0) span = std::max(span, glm::distance(from.position, to.position) / across);
    }
    return span;
}

}  // namespace

void Painter::Begin(const ViewportFit& viewport) {
    const Vec2i corner(RoundToInt(viewport.sideBar), 0);
    // The corner is taken off twice, for the bars on both sides: a window 1000 wide with bars of
    // 100 keeps 800.
    const PixelArea area{corner, viewport.windowPixels - 2 * corner};
    m_Batch.Begin(area);
    // The y scale is negative because y points up in local space and down in the window.
    const Affine view = Affine::From({viewport.ToWindow({0, 0}), 0}, {}, {viewport.scale, -viewport.scale, 1});
    m_State = {.view = view, .transform = view, .clip = {area.corner, area.corner + area.size}};
}

void Painter::Displace(const Affine& inner) {
    const Affine displaced = m_State.transform * inner;
    // Gives the view the same motion in window pixels, so that a later SetTransform, which starts
    // from the view, is displaced too. This needs the old transform, which must be invertible, so
    // it is replaced only afterwards.
    m_State.view = displaced * m_State.transform.Inverse() * m_State.view;
    m_State.transform = displaced;
}

float Painter::PixelsPerUnit() const {
    const Vec2 right(m_State.transform.basis[0]);
    const Vec2 up(m_State.transform.basis[1]);
    return std::sqrt(std::max(glm::dot(right, right), glm::dot(up, up)));
}

Vec2 Painter::ToWindow(Vec2 local) const {
    const Affine& transform = m_State.transform;
    return Vec2(transform.basis[0]) * local.x + Vec2(transform.basis[1]) * local.y + Vec2(transform.origin);
}

Bounds Painter::ToWindow(const Bounds& area) const {
    const glm::mat3& basis = m_State.transform.basis;
    const Vec2 size = area.Size();
    // Absolute axes give the hull of a turned rectangle: 4 by 2 units, turned a quarter at scale
    // 1, becomes 2 wide and 4 high.
    return Bounds::Around(ToWindow(area.Center()),
                          glm::abs(Vec2(basis[0])) * size.x + glm::abs(Vec2(basis[1])) * size.y);
}

Color Painter::Premultiplied(Color color, bool additive) const {
    if (m_State.greyTint) color = color * *m_State.greyTint;
    const float alpha = Clamp01(color.a) * m_State.opacity;
    // Alpha 0 lets a premultiplied colour add light without covering what is below. The colour is
    // still scaled by the real alpha, so additive paint fades as well.
    return (color * alpha).WithAlpha(additive ? 0 : alpha);
}

template <class Draw>
void Painter::ForEachCoat(const Picture& picture, float density, const Paint& paint, Draw draw) {
    if (paint.tint.a <= 0) return;
    const Picture::Look look = m_State.greyTint && !paint.keepsHue ? Picture::Look::Greys : Picture::Look::Colors;
    const Raster* colors = picture.Rasterized(m_Rasterizer, density, look);
    const Raster* silhouette =
        paint.wash.a > 0 ? picture.Rasterized(m_Rasterizer, density, Picture::Look::Silhouette) : nullptr;
    // Null as long as no raster can stand in; the coat is then left out of this painting.
    if (colors) draw(*colors, Premultiplied(paint.tint, paint.additive));
    // The wash fades with the tint: 0.5 of each leaves an alpha of 0.25.
    if (silhouette) draw(*silhouette, Premultiplied(paint.wash.WithAlpha(paint.wash.a * paint.tint.a), paint.additive));
    if (colors && paint.glow > 0) draw(*colors, Premultiplied(paint.tint, true) * paint.glow);
}

void Painter::DrawSprite(const Sprite& sprite, const Bounds& area, const SpriteStyle& style) {
    if (!sprite || area.IsEmpty() || style.fill <= 0) return;
    if (IsPlain(sprite, style)) {
        // Local units per picture pixel. The larger axis sets the density, so a 100 by 50 sprite
        // in a 200 by 200 area asks for 4, not 2.
        const Vec2 stretch = area.Size() / sprite.Size();
        return DrawPicture(sprite.GetPicture(), area, PixelsPerUnit() * std::max(stretch.x, stretch.y), style.paint);
    }
    if (!IsVisible(area)) return;

    // Fills the rows and columns that the patch methods read, and the unitsPerPixel used below, so
    // it has to run before ForEachCoat.
    m_Layout.Arrange(sprite, area, style, m_State.artPixel);
    const bool clockwise = style.fillDirection == FillDirection::Clockwise;
    const bool round = style.fill < 1 && (clockwise || style.fillDirection == FillDirection::Anticlockwise);
    const auto draw = [&](const Raster& raster, Color color) {
        if (!round) return AddPatches(raster.region, color);
        // More than half a turn is not convex, so the fill is drawn in two halves.
        const float start = clockwise ? 0 : 1 - style.fill;
        // A fill of 0.75 gives the halves 0 to 0.375 and 0.375 to 0.75 clockwise, or 0.25 to 0.625
        // and 0.625 to 1 the other way.
        const float middle = start + style.fill / 2;
        AddPatchesInWedge(raster.region, color, area.Center(), start, middle);
        AddPatchesInWedge(raster.region, color, area.Center(), middle, start + style.fill);
    };
    ForEachCoat(sprite.GetPicture(), PixelsPerUnit() * m_Layout.unitsPerPixel, style.paint, draw);
}

void Painter::DrawPicture(const Picture& picture, const Bounds& area, float density, const Paint& paint) {
    if (!IsVisible(area)) return;
    const Vec2 size = area.Size();
    ForEachCoat(picture, density, paint, [&](const Raster& raster, Color color) {
        // A trimmed raster covers only part of the canvas: with the area starting at 10 and 100
        // wide, fractions 0.2 to 0.6 land at 30 to 70.
        AddQuad(raster.region, {area.min + size * raster.area.min, area.min + size * raster.area.max}, color);
    });
}

void Painter::DrawRegion(const AtlasRegion& region, const Bounds& area, Color tint) {
    AddQuad(region, area, Premultiplied(tint));
}

void Painter::DrawRectangle(const Bounds& area, Color color) {
    DrawRegion(m_Rasterizer.GetAtlas().White(), area, color);
}

void Painter::DrawMesh(const Mesh& mesh, const Sprite& sprite, const Paint& paint) {
    // PictureSpan reads the first three indices unchecked.
    if (mesh.triangles.size() < 3) return;
    if (!sprite) return AddTriangles(m_Rasterizer.GetAtlas().White(), mesh, Premultiplied(paint.tint, paint.additive));

    // A picture 512 pixels on its longer side that spans 4 units gives 1/128 of a unit per pixel.
    const float unitsPerPixel = PictureSpan(mesh) / std::max(sprite.Size().x, sprite.Size().y);
    ForEachCoat(sprite.GetPicture(), PixelsPerUnit() * unitsPerPixel, paint,
                [&](const Raster& raster, Color color) { AddTriangles(raster.region, mesh, color); });
}

void Painter::AddQuad(const AtlasRegion& region, const Bounds& area, Color color) {
    const TriangleBatch::Quad quad{ToWindow(area.min), ToWindow(Vec2(area.max.x, area.min.y)), ToWindow(area.max),
                                   ToWindow(Vec2(area.min.x, area.max.y))};
    m_Batch.Add(region.texture, quad, region.uv, color, m_State.clip);
}

void Painter::AddPolygon(const AtlasRegion& region, Polygon polygon) {
    // Done after all cutting, because cuts by uv work in the unit square. The polygon is a copy,
    // so the caller's stays as it was.
    for (Polygon::Corner& corner : polygon.Corners()) corner.uv = TexturePoint(region, corner.uv);
    m_Batch.Add(region.texture, polygon, m_State.clip);
}

void Painter::AddPatches(const AtlasRegion& region, Color color) {
    for (const SpriteSpan& y : m_Layout.rows) {
        for (const SpriteSpan& x : m_Layout.columns) {
            // The top of a patch becomes the smaller v: picture heights 0 to 0.25 turn into 0.75
            // to 1 of the region.
            const Bounds uv{TexturePoint(region, {x.pictureFrom, y.pictureTo}),
                            TexturePoint(region, {x.pictureTo, y.pictureFrom})};
            AddQuad({region.texture, uv}, {{x.from, y.from}, {x.to, y.to}}, color);
        }
    }
}

void Painter::AddPatchesInWedge(const AtlasRegion& region, Color color, Vec2 center, float fromTurn, float toTurn) {
    for (const SpriteSpan& y : m_Layout.rows) {
        for (const SpriteSpan& x : m_Layout.columns) {
            Polygon patch{{{x.from, y.from}, {x.pictureFrom, y.pictureFrom}, color},
                          {{x.to, y.from}, {x.pictureTo, y.pictureFrom}, color},
                          {{x.to, y.to}, {x.pictureTo, y.pictureTo}, color},
                          {{x.from, y.to}, {x.pictureFrom, y.pictureTo}, color}};
            CutToWedge(patch, center, fromTurn, toTurn);
            // The wedge is cut in local space, where its centre is given, so positions go to
            // window pixels only now.
            for (Polygon::Corner& corner : patch.Corners()) corner.position = ToWindow(corner.position);
            AddPolygon(region, patch);
        }
    }
}

void Painter::AddTriangles(const AtlasRegion& region, const Mesh& mesh, Color color) {
    const auto cornerAt = [&](std::size_t index) {
        const Mesh::Point& point = mesh.points[mesh.triangles[index]];
        // The incoming colour is premultiplied already, so the point's colour must be too before
        // they are multiplied.
        return Polygon::Corner{m_State.transform.Point(point.position), point.uv,
                               color * (point.color * point.color.a).WithAlpha(point.color.a)};
    };
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const Polygon::Corner a = cornerAt(i), b = cornerAt(i + 1), c = cornerAt(i + 2);
        // A picture in an atlas cannot repeat by itself, so the triangle is cut up along the seams.
        const Vec2 first = glm::floor(glm::min(a.uv, glm::min(b.uv, c.uv)));
        // At least one tile is visited, even when all corners lie on a seam. A u from 0.5 to 2.25
        // visits tiles 0, 1 and 2.
        const Vec2 end = glm::max(glm::max(a.uv, glm::max(b.uv, c.uv)), first + 1.f);
        for (Vec2 tile = first; tile.y < end.y; ++tile.y) {
            for (tile.x = first.x; tile.x < end.x; ++tile.x) {
                Polygon piece{a, b, c};
                piece.CutTo(&Polygon::Corner::uv, {tile, tile + 1.f});
                // Moves the piece back into the unit square, as AddPolygon requires.
                for (Polygon::Corner& corner : piece.Corners()) corner.uv -= tile;
                AddPolygon(region, piece);
            }
        }
    }
}

}  // namespace brindlemar
