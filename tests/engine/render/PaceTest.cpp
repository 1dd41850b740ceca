/*
 * Checks how drawing keeps its pace when art is slow to rasterise. The first test orders art from
 * a rasterizer directly and holds one order back; the second resizes the window frame by frame and
 * watches the scale of the atlas through a probe.
 */
#include <future>
#include <thread>

#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "support/DrawingTest.h"

namespace brindlemar {
namespace {

using Patience = Rasterizer::Patience;

// Notes the atlas scale that the latest drawing used.
struct Probe : Drawable {
    float atlasScale = 0;

    void Draw(Painter& painter) override { atlasScale = painter.GetRasterizer().GetAtlas().Scale(); }
};

class PaceTest : public DrawingTest {
protected:
    static Artwork Dot() { return {{{1, 1}, {{}}}}; }

    // Begins frames until nothing is outstanding, so an order still held back would keep it here
    // for ever.
    static void CatchUp(Rasterizer& rasterizer) {
        for (; rasterizer.IsBehind(); std::this_thread::yield()) rasterizer.BeginFrame(Patience::Brief);
    }
};

TEST_F(PaceTest, AFrameGoesWithoutSlowArtWhichThenArrivesTogetherUnlessTheAtlasWasEmptied) {
    for (const bool isEmptied : {false, true}) {
        Rasterizer rasterizer(m_Platform.GetGpu());
        RasterSlot quick, slow;
        std::promise<void> release;
        rasterizer.BeginFrame(Patience::Brief);
        rasterizer.Order(quick, Dot);
        // This order cannot finish before the release, so the wait below is sure to run out. The
        // quick one is withheld as well, since art ordered together appears together.
        rasterizer.Order(slow, [released = release.get_future().share()] {
            released.wait();
            return Dot();
        });
        EXPECT_FALSE(rasterizer.AwaitOrders());
        EXPECT_FALSE(rasterizer.Find(quick));

        // A new scale empties the atlas and drops what was ordered for it, so neither slot is
        // filled afterwards.
        if (isEmptied) rasterizer.GetAtlas().SetScale(2);
        release.set_value();
        CatchUp(rasterizer);
        EXPECT_EQ(rasterizer.Find(quick) && rasterizer.Find(slow), !isEmptied);
        EXPECT_EQ(rasterizer.IsOrdered(slow), !isEmptied);
    }
}

TEST_F(PaceTest, ArtIsRasterisedAnewOnlyOnceAResizeHasSettled) {
    m_Engine->Shared<Renderer>().KeepPace();
    Spawn("Camera: {}");
    Spawn("SpriteRenderer: {sprite: red-blue}");
    Probe& probe = Spawn("Screen: {}").Add<Probe>();
    EXPECT_EQ(LookAcross({-30, 30}), "rb") << "the first frame is whole";

    const auto drawAt = [&](int width) {
        m_Platform.Resize({width, width * 2});
        Frames(1);
        EXPECT_EQ(LookAcross({-30, 30}), "rb") << width;
    };
    for (int width = 128; width >= 108; --width) drawAt(width);
    // The atlas still has the scale of the first window, 540 / 1080, though the width changed in
    // each frame. Once it has stayed at 108 for a while, the scale becomes 108 / 1080. The picture
    // must be right throughout.
    EXPECT_EQ(probe.atlasScale, 0.5f);
    for (int frame = 0; frame < 15; ++frame) drawAt(108);
    EXPECT_FLOAT_EQ(probe.atlasScale, 0.1f);
}

}  // namespace
}  // namespace brindlemar
