#pragma once

#include <array>
#include <string>

#include "engine/render/Raster.h"

namespace brindlemar {

class Rasterizer;

/// An SVG drawing that has itself rasterised the first time it is shown, at the nearest of a few sizes.
class Picture {
public:
    /// A rig's limb covers little of its canvas, so only the part that is drawn on is kept.
    enum class Margins { Keep, Trim };
    /// The silhouette is white wherever the drawing is opaque.
    enum class Look { Colors, Silhouette, Greys };

    /// `shapes` is the markup that goes inside an `<svg>` element of that size.
    Picture(std::string shapes, Vec2 size, Margins margins)
        : m_Shapes(std::move(shapes)), m_Size(size), m_Margins(margins) {}

    /// In design pixels.
    Vec2 Size() const { return m_Size; }

    /// `density` is how many window pixels one of the drawing's pixels is about to cover. While that size is
    /// being made another stands in, and without one there is none.
    const Raster* Rasterized(Rasterizer& rasterizer, float density, Look look) const;

private:
    static constexpr std::array kSizeSteps{0.25f, 0.5f, 1.f, 2.f, 4.f};

    void Order(Rasterizer& rasterizer, std::size_t step, Look look) const;
    const Raster* Sharpest(const Rasterizer& rasterizer, Look look) const;

    std::string m_Shapes;
    Vec2 m_Size;
    Margins m_Margins;
    mutable std::array<std::array<RasterSlot, kSizeSteps.size()>, 3> m_Slots;
};

}  // namespace brindlemar
