/*
 * Turns authored settings into particles: `Describe` reads and checks them, `Roll` settles by
 * chance what a particle keeps for life, and `FlightAt` and `ColorAt` work out the rest from its
 * age. These two change nothing, so they can be asked about any age in any order.
 */
#include "engine/animation/ParticleRecipe.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"

namespace brindlemar {
namespace {

/// A list that may be authored as its only entry.
template <class T>
struct OneOrMore {
    std::vector<T>& values;
};

template <class T>
void ReadField(const FieldSource& source, OneOrMore<T>& field) {
    if (source.value->IsList()) {
        ReadField(source, field.values);
        if (field.values.empty()) source.Fail("needs an entry");
    } else {
        field.values.resize(1);
        ReadField(source, field.values.front());
    }
}

}  // namespace

void ParticleRecipe::Describe(Fields& fields) {
    OneOrMore<Sprite> anySprite{sprites};
    OneOrMore<Color> anyColor{colors};
    OneOrMore<Color> tints{tintsOverLife};
    fields.Required("sprite", anySprite);
    fields("color", anyColor);
    fields("life", lifeRange);
    fields.Check("life", lifeRange.x > 0 && lifeRange.y >= lifeRange.x, "must be above 0, the shorter first");
    fields("size", sizeRange);
    fields("area", area);
    fields("radius", radiusRange);
    fields("direction", direction);
    fields("spread", spread);
    fields("speed", speedRange);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("angle", angleRange);
    fields("spin", spinRange);
    fields("align", isAligned);
    fields("sizeOverLife", sizeOverLife);
    fields("opacityOverLife", opacityOverLife);
    fields("colorOverLife", tints);
    fields("additive", isAdditive);
}

Particle ParticleRecipe::Roll(Generator& generator) const {
    const auto within = [&](Vec2 range) { return generator.Range(range.x, range.y); };
    const auto around = [&](float width) { return generator.Range(-width / 2, width / 2); };
    const auto anyOf = [&](const auto& list) { return list[generator.Range(0, Count(list))]; };

    const Sprite sprite = anyOf(sprites);
    // A direction of 90 with a spread of 60 gives headings from 60 to 120 degrees.
    const float heading = glm::radians(direction + around(spread));
    const Vec2 way(std::cos(heading), std::sin(heading));
    const Vec2 spot{around(area.x), around(area.y)};
    // The braces roll the fields in the order written, so reordering them changes what a given
    // seed yields.
    return {.sprite = sprite,
            .color = anyOf(colors),
            .life = within(lifeRange),
            .size = sizeRange ? within(*sizeRange) : sprite.Size().x,
            .start = spot + way * within(radiusRange),
            .velocity = way * within(speedRange),
            .angle = within(angleRange),
            .spin = within(spinRange)};
}

// Solves the motion in one go instead of stepping it. Speed decays by e^(-drag * age): with drag 2
// and gravity 100, after 0.5 seconds about 0.37 of the speed is left, 0.32 seconds' worth is
// travelled and the fall is 9.2.
ParticleRecipe::Flight ParticleRecipe::FlightAt(float age) const {
    // The formulas below divide by the drag, so having none needs its own.
    if (drag <= 0) return {age, 1, gravity * age * age / 2, gravity * age};
    const float coasted = -std::expm1(-drag * age) / drag;
    return {coasted, 1 - drag * coasted, gravity * (age - coasted) / drag, gravity * coasted};
}

Color ParticleRecipe::ColorAt(const Particle& particle, float lived) const {
    // Three tints at 0.75 of the life give place 1.5, halfway from the second to the third. With a
    // single tint, both neighbours are clamped to it.
    const float place = lived * (Count(tintsOverLife) - 1);
    const int before = FloorToInt(place);
    const Color tint = Lerp(ClampedAt(tintsOverLife, before), ClampedAt(tintsOverLife, before + 1), place - before);
    return particle.color * tint * Color().WithAlpha(opacityOverLife.Evaluate01(lived));
}

}  // namespace brindlemar
