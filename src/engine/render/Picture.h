#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/render/Atlas.h"

namespace brindlemar {

/// An SVG drawing that puts itself into the atlas the first time it is shown, at the nearest of a few sizes.
class Picture {
public:
    /// A rig's limb covers little of its canvas, so only the part that is drawn on is kept.
    enum class Margins { Keep, Trim };
    /// The silhouette is white wherever the drawing is opaque.
    enum class Look { Colors, Silhouette, Greys };

    struct Raster {
        AtlasRegion region;
        /// The part of the canvas that the region shows, as fractions from the bottom left.
        Bounds coverage;
    };

    /// `shapes` is the markup that goes inside an `<svg>` element of that size.
    Picture(std::string shapes, Vec2 size, Margins margins)
        : m_Shapes(std::move(shapes)), m_Size(size), m_Margins(margins) {}

    /// In design pixels.
    Vec2 Size() const { return m_Size; }

    /// `density` is how many window pixels one of the drawing's pixels is about to cover.
    const Raster& Rasterized(Atlas& atlas, float density, Look look) const;

private:
    static constexpr std::array kSizeSteps{0.25f, 0.5f, 1.f, 2.f, 4.f};

    struct Cached {
        int generation = 0;
        Raster raster;
    };

    Raster Rasterize(Atlas& atlas, float scale, Look look) const;

    std::string m_Shapes;
    Vec2 m_Size;
    Margins m_Margins;
    mutable std::array<std::array<Cached, kSizeSteps.size()>, 3> m_Cache;
};

}  // namespace brindlemar
