/*
 * Blends the slopes of four pseudo-random gradients at the corners of the cell around a point. A
 * corner's gradient depends on its coordinates alone, so neighbouring cells agree along their
 * shared edge.
 */
#include "engine/math/Noise.h"

#include <numbers>

#include "engine/math/Numbers.h"
#include "engine/math/Vector.h"

namespace brindlemar {
namespace {

Vec2 GradientAt(Vec2 corner) {
    std::uint32_t hash = static_cast<std::uint32_t>(FloorToInt(corner.x)) * 0x9e3779b1u ^
                         static_cast<std::uint32_t>(FloorToInt(corner.y)) * 0x85ebca77u;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    // The top 8 bits pick one of 256 directions: 64 gives 64 / 128 * pi, a quarter turn.
    const float radians = static_cast<float>(hash >> 24) / 128 * std::numbers::pi_v<float>;
    return {std::cos(radians), std::sin(radians)};
}

float Ease(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float PerlinNoise(float x, float y) {
    const Vec2 cell = glm::floor(Vec2(x, y));
    const Vec2 inside = Vec2(x, y) - cell;
    const auto slope = [&](Vec2 corner) { return glm::dot(GradientAt(cell + corner), inside - corner); };
    const float below = Lerp(slope({0, 0}), slope({1, 0}), Ease(inside.x));
    const float above = Lerp(slope({0, 1}), slope({1, 1}), Ease(inside.x));
    // Unit gradients keep the blend within ±0.707, which the division turns into ±0.5.
    return Clamp01(0.5f + Lerp(below, above, Ease(inside.y)) / std::numbers::sqrt2_v<float>);
}

}  // namespace brindlemar
