/*
 * Stands in for a graphics driver and merely counts what the renderer sends it. The counts restart
 * with each frame, so after a frame they describe that frame alone.
 */
#pragma once

#include "engine/math/Vector.h"
#include "platform/Gpu.h"

namespace brindlemar {

/// Leaves the driver's share out of the measurement.
class CountingGpu : public Gpu {
public:
    int drawCalls = 0;
    int triangles = 0;

    // Ids start at 1, and each texture gets its own.
    TextureId CreateTexture(Vec2i) override { return ++m_LastTexture; }
    void Upload(TextureId, Vec2i, const Bitmap&) override {}
    void DestroyTexture(TextureId) override {}
    void BeginFrame(Pixel) override { drawCalls = triangles = 0; }
    void Draw(TextureId, std::span<const Vertex>, std::span<const int> indices, PixelArea) override {
        ++drawCalls;
        triangles += static_cast<int>(indices.size() / 3);
    }
    void EndFrame() override {}

private:
    TextureId m_LastTexture = 0;
};

}  // namespace brindlemar
