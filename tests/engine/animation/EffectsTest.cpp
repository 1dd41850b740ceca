/*
 * Checks particles and trails by the colours found at chosen points, counted from the middle of
 * the screen. Emitters shoot along x without spread, so each particle's place can be worked out by
 * hand from its age. One world unit is 128 of the units used for looking.
 */
#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/Trail.h"
#include "support/DrawingTest.h"

namespace brindlemar {
namespace {

class EffectsTest : public DrawingTest {
protected:
    EffectsTest() { Spawn("Camera: {}"); }

    SceneObject& SpawnEmitter(std::string_view fields) {
        return Spawn(fmt::format("ParticleEmitter: {{sprite: white, size: 20, direction: 0, spread: 0, {}}}", fields));
    }
};

TEST_F(EffectsTest, ParticlesAreWhereTheyWouldBeHadEveryFrameBeenDrawn) {
    SpawnEmitter("burst: 1, life: 2, speed: 200, gravity: 400, delay: 0.5");
    SpawnEmitter(R"(burst: 1, life: 4, speed: -600, drag: 3, color: "#ff0000")");
    Generator untouched = m_Engine->GetGenerator();
    Seconds(1.5f);

    // The white particle has flown for 1 second after its delay: 200 across and 400 / 2 down. Drag
    // holds the red one to 600 / 3 * (1 - e^-4.5), about 198. The copied generator shows that
    // particles take no numbers from the engine's own.
    EXPECT_EQ(Look({{200, -200}, {-198, 0}}), "wr");
    EXPECT_EQ(m_Engine->GetGenerator().Value(), untouched.Value());
    Seconds(1.1f);
    // At an age of 2.1 seconds the white one would be here, but its life was 2.
    EXPECT_EQ(Look({{420, -882}}), ".");
}

TEST_F(EffectsTest, AStreamStopsWhileItsParticlesLiveOn) {
    ParticleEmitter& emitter = *SpawnEmitter("rate: 2, life: 3, speed: 200, autoplay: false").Get<ParticleEmitter>();
    Seconds(1);
    EXPECT_EQ(LookAcross({0, 100, 200}), "...");

    emitter.SetStartColor({0, 1, 0});
    emitter.Play();
    Seconds(0.75f);
    emitter.Stop();
    Seconds(0.75f);
    // Particles left at 0 and 0.5 seconds, and are now 1.5 and 1 seconds old. The next was due at
    // 1, after the stop.
    EXPECT_EQ(LookAcross({100, 200, 250, 300}), ".g.g");
}

TEST_F(EffectsTest, OnlyWorldParticlesStayBehind) {
    SceneObject& carried = SpawnEmitter("burst: 1");
    SceneObject& dropped = SpawnEmitter(R"(burst: 1, world: true, color: "#ff0000")");
    m_Engine->Draw();
    carried.SetPosition({1, 0, 0});
    dropped.SetPosition({2, 0, 0});

    // The white particle moved with its object to 128, while the red one stayed at 0 although its
    // object went to 256.
    EXPECT_EQ(LookAcross({0, 128, 256}), "rw.");
}

TEST_F(EffectsTest, ATrailFollowsUntilItIsCleared) {
    SceneObject& shot = Spawn(R"(Trail: {life: 1, width: 40, tail: "#ffffff"})");
    for (int x = 0; x <= 2; ++x) {
        shot.SetPosition({x, 0, 0});
        Frames(1);
        m_Engine->Draw();
    }
    EXPECT_EQ(LookAcross({-10, 10, 250, 270}), ".ww.");

    shot.Get<Trail>()->Clear();
    EXPECT_EQ(LookAcross({10, 250}), "..");
}

}  // namespace
}  // namespace brindlemar
