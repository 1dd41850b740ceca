/*
 * Draws real frames and checks the result: a gallery scene is searched for labels that are clipped
 * or lack glyphs, and a pressed button is judged by the colour of one pixel. The pictures also go
 * to the temporary folder for viewing.
 */
#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTest.h"
#include "platform/ImageCodec.h"
#include "platform/Paths.h"

namespace brindlemar {
namespace {

class GalleryTest : public WidgetTest {
protected:
    /// Leaves the picture in the temporary folder, to be looked at.
    void Shoot(const std::string& name) {
        Frames(1);
        m_Engine->Draw();
        SavePng(m_Platform.Picture(), std::filesystem::temp_directory_path() / ("brindlemar-" + name + ".png"));
    }

    // Draws anew without advancing time, then turns the screen point into a window pixel; rows lie
    // one after another, hence y * width + x.
    Pixel PixelAt(Vec2 point) {
        m_Engine->Draw();
        const Vec2i at = Viewport::Fit().ToWindow(point);
        return m_Platform.Picture().pixels[at.y * m_Platform.Picture().size.x + at.x];
    }
};

TEST_F(GalleryTest, EveryTextFitsAndHasItsGlyphs) {
    const auto file =
        std::filesystem::canonical(Paths::ContentFolder()).parent_path() / "tests/content/scenes/Gallery.yaml";
    // The gallery lives with the tests rather than in the shipped content, so it is copied to
    // where the scene loader finds it.
    Write("scenes/Gallery.yaml", (std::ostringstream() << std::ifstream(file).rdbuf()).str());
    m_Platform.Resize({1080, 1920});
    Scenes::Load("Gallery");
    Frames(1);
    The<Animator>("Walker").SetTrigger("Move");
    Seconds(1.1f);
    Shoot("gallery");
    Named("Popup").SetActive(true);
    Shoot("gallery-popup");

    for (Label* label : Scenes::Root().GetAllBelow<Label>()) {
        EXPECT_FALSE(label->IsClipped()) << label->Text();
        EXPECT_FALSE(label->HasMissingGlyphs()) << label->Text();
    }
}

TEST_F(GalleryTest, APressedButtonSinksWithItsChildrenAndSpringsBack) {
    Show(R"( [{Box: {size: 400}, Button: {}, children: [{Image: {color: "#ff0000"}}]}])");
    // The button reaches from 340 to 740, so this point is 8 inside its right edge. Shrinking by
    // more than 4 percent moves the red child off it.
    const Vec2 nearEdge(732, 960);
    Send(InputEvent::Kind::PointerDown, nearEdge);
    Seconds(0.2f);
    EXPECT_EQ(PixelAt(nearEdge).r, 0);
    Send(InputEvent::Kind::PointerUp, nearEdge);
    // Gives the spring time to settle at full size.
    Seconds(1);
    EXPECT_EQ(PixelAt(nearEdge).r, 255);
}

}  // namespace
}  // namespace brindlemar
