#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/Time.h"
#include "engine/animation/ParticleRecipe.h"
#include "engine/math/Affine.h"
#include "engine/render/Drawable.h"

namespace brindlemar {

/// Throws out particles in a burst, at a steady rate or both, in the world or among widgets. Particles are born only
/// when the emitter is drawn, backdated to when they were due, and never draw on the game's generator.
class ParticleEmitter : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Draw(Painter& painter) override;

    /// Starts from the beginning. Like `Stop`, it also reaches the emitters below, which are one effect with this one.
    void Play();
    /// Particles already in the air live on.
    void Stop();
    /// For the particles born from now on.
    void SetStartColor(Color color) { m_Recipe.colors = {color}; }

private:
    struct Airborne {
        Particle particle;
        double bornAt = 0;
        /// Where the emitter was, for a particle that stays behind in the world.
        Affine birthplace;
    };

    /// One playing: when it began and ends, and how much of it has been born.
    struct Emission {
        double start = 0;
        double end = 0;
        bool hasBurst = false;
        double streamed = 0;
    };

    void Restart();
    void Halt();
    void BearDue(double now);
    void Bear(double bornAt, double now);
    void DrawParticle(Painter& painter, const Airborne& airborne, float age) const;

    ParticleRecipe m_Recipe;
    int m_Burst = 0;
    float m_Rate = 0;
    float m_Delay = 0;
    float m_Duration = std::numeric_limits<float>::infinity();
    bool m_StaysInWorld = false;
    bool m_Autoplay = true;
    TimeBase m_Clock = TimeBase::Game;

    std::optional<Emission> m_Emission;
    std::vector<Airborne> m_Particles;
    /// When and where it was last drawn, to spread the births since then along its path.
    std::optional<std::pair<double, Vec3>> m_LastSeen;
};

}  // namespace brindlemar
