#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "support/FoundationTest.h"

namespace brindlemar {
namespace {

using WidgetAnimationsTest = FoundationTest;

TEST_F(WidgetAnimationsTest, APauseHoldsTheWorldsEffectsButNotTheScreens) {
    const SceneObject& pulse = Spawn("PulseAnimUI: {playOnEnable: true, scaleFactor: 3, curve: linear}");
    const Image& image =
        *Spawn("{Image: {}, UISpriteAnim: {image: ., playOnEnable: true, frames: [icons/coin, icons/gem]}}")
             .Get<Image>();
    const SpriteRenderer& sprite = *Spawn(
                                        "{SpriteRenderer: {sprite: icons/star}, SpriteAnim: {spriteRenderer: ., "
                                        "frameDuration: 0.4, sprites: [icons/coin, icons/gem]}}")
                                        .Get<SpriteRenderer>();
    const Handle<SceneObject> fleeting = &Spawn("SelfDestroy: {}");

    Time::SetScale(0);
    Seconds(0.75f);
    EXPECT_NEAR(pulse.LocalScale().x, 2.5f, 0.01f);
    EXPECT_EQ(image.GetSprite().Path(), "icons/gem");
    EXPECT_EQ(sprite.GetSprite().Path(), "icons/coin");
    Seconds(1);
    EXPECT_EQ(pulse.LocalScale().x, 1);
    EXPECT_EQ(image.GetSprite().Path(), "icons/gem");

    Time::SetScale(1);
    Seconds(0.5f);
    EXPECT_EQ(sprite.GetSprite().Path(), "icons/gem");
    EXPECT_TRUE(fleeting);
    Seconds(0.6f);
    EXPECT_EQ(sprite.GetSprite().Path(), "icons/coin");
    EXPECT_FALSE(fleeting);
}

}  // namespace
}  // namespace brindlemar
