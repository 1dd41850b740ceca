/*
 * Draws textured quads with the software renderer, rasterizes a small SVG, and checks the
 * resulting pixel values. The renderer tests share DrawQuad, which uploads a picture, draws it
 * over a black frame within a clip area and hands back the red channel.
 */
#include <gmock/gmock.h>

#include "platform/ImageCodec.h"
#include "platform/SoftwareGpu.h"

namespace brindlemar {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

/// The red of every pixel after a quad over the whole frame is drawn on black, as a fan of both windings.
std::vector<int> DrawQuad(glm::ivec2 size, const Bitmap& picture, Pixel tint, PixelArea clip) {
    SoftwareGpu gpu(size);
    const TextureId texture = gpu.CreateTexture(picture.size);
    gpu.Upload(texture, {0, 0}, picture);
    std::vector<Vertex> vertices;
    for (const glm::vec2& uv : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}, {0.5f, 0.5f}}) {
        vertices.push_back({uv * glm::vec2(size), tint, uv});
    }
    gpu.BeginFrame(kBlack);
    // Four triangles meet at the centre, vertex 4, and neighbours wind in opposite directions.
    gpu.Draw(texture, vertices, std::array{0, 1, 4, 2, 1, 4, 2, 3, 4, 0, 3, 4}, clip);
    std::vector<int> reds;
    for (const Pixel pixel : gpu.Frame().pixels) reds.push_back(pixel.r);
    return reds;
}

// The tint is translucent, so a pixel on a shared edge that was blended twice would come out near
// 161, and one left out would stay 0.
TEST(SoftwareGpu, BlendsEachPixelOnceWhereTrianglesMeet) {
    EXPECT_THAT(DrawQuad({7, 7}, {{1, 1}, {kWhite}}, {100, 100, 100, 100}, {{-5, -5}, {50, 50}}), Each(100));
}

TEST(SoftwareGpu, FiltersLinearlyAndClips) {
    const Bitmap ramp{{2, 1}, {kBlack, kWhite}};
    // Pixel 1 has its centre a quarter of the way between the two texels: 255 / 4 is about 64.
    EXPECT_THAT(DrawQuad({4, 1}, ramp, kWhite, {{0, 0}, {4, 1}}), ElementsAre(0, 64, 191, 255));
    EXPECT_THAT(DrawQuad({4, 1}, ramp, kWhite, {{2, 0}, {1, 1}}), ElementsAre(0, 0, 191, 0));
}

TEST(ImageCodec, RasterizesAtTheGivenSizeWithPremultipliedColours) {
    const Bitmap bitmap = RasterizeSvg(
        R"(<svg width="2" height="1"><rect width="1" height="1" fill="#ff0000" opacity="0.5"/></svg>)", {8, 4});
    ASSERT_EQ(bitmap.pixels.size(), 32u);
    // In a frame 8 wide, pixel 27 is column 3 of row 3, the last column of the red half; 28 is
    // just past it.
    EXPECT_NEAR(bitmap.pixels[27].r, 127, 2);
    EXPECT_NEAR(bitmap.pixels[27].a, 127, 2);
    EXPECT_EQ(bitmap.pixels[27].b, 0);
    EXPECT_EQ(bitmap.pixels[28].a, 0);
}

}  // namespace
}  // namespace brindlemar
