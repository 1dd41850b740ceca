#pragma once

#include <optional>
#include <vector>

#include "engine/render/Raster.h"

namespace brindlemar {

/// Packs art and glyphs into a few large textures, so that most of a frame needs no change of texture.
class Atlas {
public:
    explicit Atlas(Gpu& gpu) : m_Gpu(gpu) {}
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas() { Clear(); }

    /// The bitmap's outermost pixels are repeated around it, so neighbours never bleed in and stretched art keeps
    /// firm edges. A bitmap that should fade out at its edge brings a transparent border of its own.
    static Bitmap Padded(const Bitmap& bitmap);
    /// `padded` comes from `Padded`.
    AtlasRegion Add(const Bitmap& padded);

    /// Plain white, for shapes without a picture.
    const AtlasRegion& White();

    /// Window pixels per design pixel. A new scale empties the atlas.
    void SetScale(float scale);
    float Scale() const { return m_Scale; }

    /// Never zero, and different each time the atlas is emptied: whoever keeps regions drops them when it changes.
    int Generation() const { return m_Generation; }

private:
    /// A row of a page, filled from the left.
    struct Shelf {
        Vec2i next;
        int height = 0;
    };

    struct Page {
        TextureId texture = 0;
        Vec2i size;
        std::vector<Shelf> shelves;

        std::optional<Vec2i> Reserve(Vec2i room);
    };

    std::pair<const Page&, Vec2i> Reserve(Vec2i room);
    void Clear();

    Gpu& m_Gpu;
    std::vector<Page> m_Pages;
    std::optional<AtlasRegion> m_White;
    float m_Scale = 1;
    int m_Generation = 1;
};

}  // namespace brindlemar
