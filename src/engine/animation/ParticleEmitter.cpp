/*
 * Keeps a list of live particles that is brought up to date as it is drawn. `Restart` notes a time
 * span; each `Draw` bears what fell due in it, forgets the particles that have outlived their life
 * and paints the rest from their age. Nothing is stepped from frame to frame, so a particle's
 * flight does not depend on the frame rate.
 */
#include "engine/animation/ParticleEmitter.h"

#include "engine/Engine.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/render/Painter.h"

namespace brindlemar {
namespace {

/// Kept apart from the game's generator, so that drawing a run cannot change how it goes.
struct ParticleDice {
    Generator generator{1};
};

}  // namespace

void ParticleEmitter::Describe(Fields& fields) {
    m_Recipe.Describe(fields);
    fields("burst", m_Burst);
    fields("rate", m_Rate);
    fields.Check("burst", m_Burst > 0 || m_Rate > 0, "an emitter needs a burst or a rate");
    fields("delay", m_Delay);
    fields("duration", m_Duration);
    fields("world", m_StaysInWorld);
    fields("autoplay", m_Autoplay);
    fields("clock", m_Clock);
}

void ParticleEmitter::OnActivate() {
    if (m_Autoplay) Restart();
}

void ParticleEmitter::OnDeactivate() {
    m_Emission.reset();
    m_Particles.clear();
    // Otherwise the first births after waking elsewhere would be strung out from the old place.
    m_LastSeen.reset();
}

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : Object().GetAllBelow<ParticleEmitter>()) emitter->Restart();
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* emitter : Object().GetAllBelow<ParticleEmitter>()) emitter->Halt();
}

void ParticleEmitter::Halt() {
    if (!m_Emission) return;
    const double now = Time::Exact(m_Clock);
    // Births due before this moment but not yet drawn still come at the next `Draw`.
    m_Emission->end = std::min(m_Emission->end, now);
    // Stopped during its delay, it must not burst later.
    if (now <= m_Emission->start) m_Emission.reset();
}

void ParticleEmitter::Restart() {
    const double start = Time::Exact(m_Clock) + m_Delay;
    m_Emission = {.start = start, .end = start + m_Duration};
}

void ParticleEmitter::Draw(Painter& painter) {
    const double now = Time::Exact(m_Clock);
    if (m_Emission) BearDue(now);
    // Set after `BearDue`, which needs the previous time and place.
    m_LastSeen = {now, Object().Position()};

    // Follows the births, as a backdated particle may already be past its life. It also keeps `age
    // / life` below 1 when drawing.
    std::erase_if(m_Particles, [now](const Airborne& each) { return now - each.bornAt >= each.particle.life; });
    for (const Airborne& each : m_Particles) DrawParticle(painter, each, static_cast<float>(now - each.bornAt));
}

void ParticleEmitter::BearDue(double now) {
    Emission& emission = *m_Emission;
    const double emitted = std::min(now, emission.end) - emission.start;
    if (emitted < 0) return;

    if (!std::exchange(emission.hasBurst, true)) {
        for (int i = 0; i < m_Burst; ++i) Bear(emission.start, now);
    }
    // After a long time unseen, most of what was due is already dead.
    const double dead = std::floor((now - emission.start - m_Recipe.lifeRange.y) * m_Rate);
    // At a rate of 10, with 0.25 seconds emitted, births 0, 1 and 2 fall at 0, 0.1 and 0.2
    // seconds. The count is kept between draws, so none comes twice. After 5 seconds unseen, with
    // a longest life of 1, it skips to birth 40.
    for (emission.streamed = std::max(emission.streamed, dead); emission.streamed < emitted * m_Rate;
         ++emission.streamed) {
        Bear(emission.start + emission.streamed / m_Rate, now);
    }
}

void ParticleEmitter::Bear(double bornAt, double now) {
    Affine birthplace = Object().ToWorld();
    if (m_LastSeen && bornAt > m_LastSeen->first) {
        const auto [seenAt, seenWhere] = *m_LastSeen;
        // Last drawn at 1.0 and now at 1.1, a birth at 1.05 is put halfway. Turn and scale are the
        // present ones.
        birthplace.origin = Lerp(seenWhere, birthplace.origin, static_cast<float>((bornAt - seenAt) / (now - seenAt)));
    }
    m_Particles.push_back({m_Recipe.Roll(Engine::Current().Shared<ParticleDice>().generator), bornAt, birthplace});
}

void ParticleEmitter::DrawParticle(Painter& painter, const Airborne& airborne, float age) const {
    const Particle& particle = airborne.particle;
    if (!particle.sprite) return;
    const Affine& emitter = m_StaysInWorld ? airborne.birthplace : Object().ToWorld();
    const float artPixel = painter.GetState().artPixel;
    const float scale = glm::length(emitter.Vector(kUp));

    // Gravity pulls down the screen however the emitter is turned.
    const ParticleRecipe::Flight flight = m_Recipe.FlightAt(age);
    const Vec2 travelled = particle.start + particle.velocity * flight.coasted;
    // The fall bypasses the emitter's transform, so its scale has to be applied by hand.
    const Vec3 position = emitter.Point({travelled * artPixel, 0}) - kUp * flight.fallen * scale * artPixel;
    // The slope of the path above; the art pixel is left out because only the direction counts.
    const Vec3 heading = m_Recipe.isAligned
                             ? emitter.Vector({particle.velocity * flight.momentum, 0}) - kUp * flight.fallSpeed * scale
                             : emitter.Vector(kRight);
    const float angle = AngleOf(heading) + particle.angle + particle.spin * age;
    painter.SetTransform(Affine::From(position, {0, 0, angle}, Vec3(scale * artPixel)));

    const float lived = age / particle.life;
    const float width = particle.size * m_Recipe.sizeOverLife.Evaluate(lived);
    const Vec2 size = particle.sprite.Size() * (width / particle.sprite.Size().x);
    const Paint paint{.tint = m_Recipe.ColorAt(particle, lived), .additive = m_Recipe.isAdditive};
    painter.DrawSprite(particle.sprite, particle.sprite.AroundPivot(size), {paint});
}

}  // namespace brindlemar
