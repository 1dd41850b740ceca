#pragma once

#include <fmt/core.h>

#include "app/Types.h"
#include "support/EngineTest.h"

namespace brindlemar {

/// An engine with a few pictures in flat colours, whose frames are read as letters.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Boot(AllTypes());
        WriteArt("white", {128, 128}, "", R"(<rect width="128" height="128" fill="#fff"/>)");
        WriteArt("red-blue", {128, 128}, "",
                 R"(<rect width="64" height="128" fill="#f00"/><rect x="64" width="64" height="128" fill="#00f"/>)");
    }

    void WriteArt(const std::string& name, Vec2i size, std::string_view attributes, std::string_view shapes) {
        Write("art/" + name + ".svg",
              fmt::format(R"(<svg width="{}" height="{}" {}>{}</svg>)", size.x, size.y, attributes, shapes));
    }

    /// Draws a frame and names the colour at each point, given in design pixels from the middle of the screen:
    /// r, g, b, y, m, c or w; '.' for black, and '?' for anything in between.
    std::string Look(const std::vector<Vec2>& points) {
        m_Engine->Draw();
        std::string seen;
        for (const Vec2& point : points) {
            const Pixel pixel = PixelAt(point);
            const auto isPure = [](int channel) { return channel < 8 || channel > 247; };
            const int index = pixel.r / 128 + pixel.g / 128 * 2 + pixel.b / 128 * 4;
            seen += isPure(pixel.r) && isPure(pixel.g) && isPure(pixel.b) ? ".rgybmcw"[index] : '?';
        }
        return seen;
    }

    /// Along the horizontal through the middle.
    std::string LookAcross(const std::vector<float>& xs) {
        std::vector<Vec2> points;
        for (const float x : xs) points.emplace_back(x, 0);
        return Look(points);
    }

    Pixel PixelAt(Vec2 point) const {
        const Bitmap& picture = m_Platform.Picture();
        const Vec2i at = Viewport::Fit().ToWindow(Viewport::Size() / 2.f + point);
        return picture.pixels.at(at.y * picture.size.x + at.x);
    }
};

}  // namespace brindlemar
