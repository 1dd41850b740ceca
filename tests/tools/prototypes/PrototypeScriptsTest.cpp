/*
 * Spawns two scene scripts from YAML and checks what they leave behind: the points in a line
 * renderer, and the sounds that the test platform recorded. The arc is compared with positions
 * worked out from the circle itself. The sound test steps the clock between calls, so the lengths
 * of its waits decide which effects count.
 */
#include "foundation/utility/LineRendererPlus.h"
#include "support/FoundationTest.h"
#include "tools/prison/CPISoundManager.h"
#include "tools/skirmish/CPILineAngle.h"

namespace brindlemar {
namespace {

using PrototypeScriptsTest = FoundationTest;

TEST_F(PrototypeScriptsTest, AnArcSpreadsItsPointsOverAQuarterCircle) {
    struct Case {
        int pointCount;
        std::vector<float> degrees;
    };
    // Five points leave four gaps, so they lie 90 / 4 = 22.5 degrees apart; a single point has no
    // gap and lies at 0.
    for (const auto& [pointCount, degrees] : {Case{5, {0, 22.5f, 45, 67.5f, 90}}, Case{1, {0}}}) {
        SceneObject& arc = Spawn(fmt::format(
            "{{position: [1, 2, 3], LineRendererPlus: {{}}, CPILineAngle: {{lineRenderer: ., refAxis: [1, 0, 0], "
            "aroundAxis: [0, 0, 1], radius: 2, pointCount: {}}}}}",
            pointCount));
        arc.Get<CPILineAngle>()->GeneratePoints();
        const std::vector<Vec3>& points = arc.Get<LineRendererPlus>()->Positions();
        ASSERT_EQ(points.size(), degrees.size()) << pointCount;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const float radians = glm::radians(degrees[i]);
            // The circle is centred on the object's position and turns from x towards y, so 90
            // degrees gives (1, 4, 3).
            const Vec3 expected = Vec3{1, 2, 3} + 2.f * Vec3{std::cos(radians), std::sin(radians), 0};
            EXPECT_LT(glm::distance(points[i], expected), 1e-4f) << pointCount << " points, point " << i;
        }
    }
}

TEST_F(PrototypeScriptsTest, EffectsCloserThanTheDelayAreDroppedButTheFirstPlaysAtOnce) {
    Spawn(
        "{CPISoundManager: {sounds: [{key: Prison_Select}, {key: Prison_GateExplosion}], musicSource: ., "
        "sfxLoopSource: ., sfxSource: ., sfxDelay: 0.3}, AudioChannel: {}}");
    CPISoundManager& sounds = *CPISoundManager::Instance();
    const auto played = [this] { return m_Platform.Sounds().size(); };

    sounds.PlaySFX("Prison_Select");
    EXPECT_EQ(played(), 1u) << "as the scene begins";
    Seconds(0.1f);
    // Only 0.1 s of the 0.3 s delay has passed, and it holds for a different sound too.
    sounds.PlaySFX("Prison_GateExplosion");
    EXPECT_EQ(played(), 1u);
    Seconds(0.25f);
    // This comes 0.35 s after the effect that played but 0.25 s after the dropped one, so a
    // dropped effect must not restart the delay.
    sounds.PlaySFX("Prison_GateExplosion", 0.5f);
    ASSERT_EQ(played(), 2u);
    EXPECT_EQ(m_Platform.Sounds().back().name, "Prison_GateExplosion");
    sounds.PlaySFX("NoSuchSound");
    EXPECT_EQ(played(), 2u);
}

}  // namespace
}  // namespace brindlemar
