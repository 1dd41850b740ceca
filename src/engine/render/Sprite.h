#pragma once

#include <string>
#include <string_view>

#include "engine/render/Picture.h"

namespace brindlemar {

class SvgFile;
struct FieldSource;

/// The borders of a nine-slice picture, which keep their size when it is stretched.
struct SliceInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SliceInsets&) const = default;
};

/// A cheap reference to the picture content/art/<path>.svg, or to none. All its measures are in design pixels.
class Sprite {
public:
    struct Art {
        explicit Art(std::string_view artPath);
        Art(std::string_view artPath, const SvgFile& file);

        std::string path;
        Picture picture;
        Vec2 pivot;
        SliceInsets slice;
    };

    Sprite() = default;
    explicit Sprite(const Art& art) : m_Art(&art) {}

    /// `path` is written as in content, like "ui/panel". Throws when the file is missing or is not a usable SVG.
    static Sprite Load(std::string_view path);

    explicit operator bool() const { return m_Art != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for no sprite, as the size is zero.
    std::string_view Path() const { return m_Art ? m_Art->path : std::string_view(); }
    Vec2 Size() const { return m_Art ? m_Art->picture.Size() : Vec2(); }
    /// The origin, as fractions of the size from the bottom left.
    Vec2 Pivot() const { return m_Art ? m_Art->pivot : Vec2(0.5f); }
    SliceInsets Slice() const { return m_Art ? m_Art->slice : SliceInsets(); }

    /// The rectangle it covers when shown at `size` with its pivot on the origin.
    Bounds AroundPivot(Vec2 size) const { return {-Pivot() * size, (1.f - Pivot()) * size}; }

    /// There must be a sprite.
    const Picture& GetPicture() const { return m_Art->picture; }

private:
    const Art* m_Art = nullptr;
};

void ReadField(const FieldSource& source, Sprite& sprite);

}  // namespace brindlemar
