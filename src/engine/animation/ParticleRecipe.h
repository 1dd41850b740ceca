#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Generator.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

class Fields;

/// What one particle was given at birth. The rest of its life follows from its age.
struct Particle {
    Sprite sprite;
    Color color;
    float life = 1;
    float size = 1;
    Vec2 start;
    Vec2 velocity;
    float angle = 0;
    float spin = 0;
};

/// How an emitter's particles are born, move and look. Lengths are design pixels and angles degrees; a `Vec2` named
/// as a range holds the least and the most.
struct ParticleRecipe {
    std::vector<Sprite> sprites;
    /// Each particle takes one of them.
    std::vector<Color> colors{Color()};
    Vec2 lifeRange{0.6f};
    /// The width; without it a particle is as large as its sprite.
    std::optional<Vec2> sizeRange;

    /// Particles start anywhere in this box, and then this far along their way.
    Vec2 area;
    Vec2 radiusRange;
    float direction = 90;
    float spread = 360;
    Vec2 speedRange;
    float gravity = 0;
    /// The share of its speed that a particle loses in a second, compounded.
    float drag = 0;

    Vec2 angleRange;
    Vec2 spinRange;
    /// Turns the sprite's right-hand side the way the particle is moving.
    bool isAligned = false;

    Curve sizeOverLife{{{0, 1}}};
    Curve opacityOverLife{{{0.6f, 1}, {1, 0}}};
    /// Evenly spaced over the life; they multiply the particle's own colour.
    std::vector<Color> tintsOverLife{Color()};
    bool isAdditive = false;

    struct Flight {
        /// Seconds' worth of its starting velocity that the particle has travelled, and how much of it is left.
        float coasted = 0;
        float momentum = 1;
        float fallen = 0;
        float fallSpeed = 0;
    };

    void Describe(Fields& fields);

    Particle Roll(Generator& generator) const;
    Flight FlightAt(float age) const;
    Color ColorAt(const Particle& particle, float lived) const;
};

}  // namespace brindlemar
