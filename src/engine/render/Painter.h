#pragma once

#include "engine/Viewport.h"
#include "engine/math/Affine.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLayout.h"
#include "engine/render/SpriteStyle.h"
#include "engine/render/TriangleBatch.h"

namespace brindlemar {

class Rasterizer;

/// What a drawable paints with. Shapes are given in the drawable's local space, y up; the painter places, fades and
/// clips them and batches them into as few draw calls as it can.
class Painter {
public:
    struct State {
        /// From the world, or the screen's design pixels, to window pixels.
        Affine view;
        /// From local space to window pixels.
        Affine transform;
        /// In window pixels.
        Bounds clip;
        float opacity = 1;
        /// The local size of one design pixel of art: 1 among widgets, 1/128 in the world.
        float artPixel = 1;
        /// When set, pictures lose their colours, and this multiplies everything.
        std::optional<Color> greyTint;
    };

    explicit Painter(Rasterizer& rasterizer) : m_Rasterizer(rasterizer) {}

    /// Starts a frame afresh in screen space, clipped to what lies between the side bars.
    void Begin(const ViewportFit& viewport);
    void Submit(Gpu& gpu) const { m_Batch.Submit(gpu); }

    Rasterizer& GetRasterizer() { return m_Rasterizer; }
    const State& GetState() const { return m_State; }
    void SetState(const State& state) { m_State = state; }

    /// Paints in the space that `toWorld` leads out of; an identity paints in world (or screen) space.
    void SetTransform(const Affine& toWorld) { m_State.transform = m_State.view * toWorld; }
    /// Paints in a space nested in the current one.
    void Nest(const Affine& inner) { m_State.transform = m_State.transform * inner; }
    /// Like `Nest`, but carries along whatever is drawn below this object.
    void Displace(const Affine& inner);
    void Fade(float opacity) { m_State.opacity *= opacity; }
    void TurnGrey(Color tint) { m_State.greyTint = tint; }
    /// Narrows the clip to a local rectangle (to its upright hull, if it is turned).
    void Clip(const Bounds& area) { m_State.clip = m_State.clip.Intersection(ToWindow(area)); }
    /// Declares that local units are design pixels from here down, as in a panel of widgets in the world.
    void UseDesignPixels() { m_State.artPixel = 1; }

    /// How many window pixels a local unit covers, along the axis that is stretched more.
    float PixelsPerUnit() const;
    /// The upright hull of a local rectangle, in window pixels.
    Bounds ToWindow(const Bounds& area) const;
    bool IsVisible(const Bounds& area) const { return !ToWindow(area).Intersection(m_State.clip).IsEmpty(); }

    /// No sprite draws nothing.
    void DrawSprite(const Sprite& sprite, const Bounds& area, const SpriteStyle& style = {});
    /// `area` is where the picture's whole canvas goes, and `density` the window pixels to make ready for each of its
    /// own.
    void DrawPicture(const Picture& picture, const Bounds& area, float density, const Paint& paint);
    void DrawRegion(const AtlasRegion& region, const Bounds& area, Color tint);
    void DrawRectangle(const Bounds& area, Color color);
    /// Without a sprite the mesh is drawn in plain colours.
    void DrawMesh(const Mesh& mesh, const Sprite& sprite, const Paint& paint);

private:
    /// Calls `draw(raster, premultiplied colour)` for the picture, then for its wash and its glow if it has them.
    template <class Draw>
    void ForEachCoat(const Picture& picture, float density, const Paint& paint, Draw draw);
    Color Premultiplied(Color color, bool additive = false) const;
    Vec2 ToWindow(Vec2 local) const;
    void AddQuad(const AtlasRegion& region, const Bounds& area, Color color);
    /// The polygon is in window pixels, with its uv within the unit square, y up.
    void AddPolygon(const AtlasRegion& region, Polygon polygon);
    void AddPatches(const AtlasRegion& region, Color color);
    void AddPatchesInWedge(const AtlasRegion& region, Color color, Vec2 center, float fromTurn, float toTurn);
    void AddTriangles(const AtlasRegion& region, const Mesh& mesh, Color color);

    Rasterizer& m_Rasterizer;
    TriangleBatch m_Batch;
    State m_State;
    SpriteLayout m_Layout;
};

}  // namespace brindlemar
