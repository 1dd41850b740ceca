#pragma once

#include "engine/render/Painted.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

class BlockShape;
class GridGPEntity;

/// Paints the entity it belongs to as one rounded body, whatever its shape: coat upon coat, each an opaque silhouette
/// of the shape in a shade of the renderer's colour.
class ShapeRenderer : public Painted {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    /// Lengths are in pixels of art.
    struct Coat {
        void Describe(Fields& fields);
        Color Shade(Color color) const;

        /// How far inside the cells' edges it ends.
        float side = 0, top = 0, bottom = 0;
        /// Of its outer corners, and of the fillets in the inner ones.
        float radius = 0, innerRadius = 0;
        /// Makes it a band of that height under the edges that face up.
        std::optional<float> band;
        /// From 0 to 1: darkens the colour by saturating it, so that shadows never turn grey.
        float depth = 0;
        /// The colour blends towards this one as far as its alpha says.
        Color mix{1, 1, 1, 0};
    };

    Color BodyColor() const;
    void DrawRounded(Painter& painter, Bounds area, const Coat& coat) const;
    void DrawBands(Painter& painter, const BlockShape& shape, const Coat& coat) const;
    void DrawFillets(Painter& painter, const BlockShape& shape, const Coat& coat) const;

    Handle<GridGPEntity> m_Entity;
    Sprite m_Rounded;
    Sprite m_Fillet;
    /// Laid on the main block, which always has a free top left corner.
    Sprite m_Glint;
    std::vector<Coat> m_Coats;
};

}  // namespace brindlemar
