/*
 * Copies a bitmap into a new SDL surface, dividing each colour by its alpha on the way.
 */
#include "platform/Surface.h"

#include <algorithm>

namespace brindlemar {

Surface ToSurface(const Bitmap& bitmap) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.size.x, bitmap.size.y, 32, SDL_PIXELFORMAT_RGBA32),
                    SDL_FreeSurface);
    // The caller gets the null surface and has to check for it.
    if (!surface) return surface;
    std::ranges::transform(bitmap.pixels, static_cast<Pixel*>(surface->pixels), [](Pixel pixel) {
        if (pixel.a == 0) return Pixel{};
        // At alpha 128 a stored 64 becomes 64 * 255 / 128 = 127; the cap holds a colour larger
        // than its alpha to 255.
        const auto plain = [&](int value) { return static_cast<std::uint8_t>(std::min(255, value * 255 / pixel.a)); };
        return Pixel{plain(pixel.r), plain(pixel.g), plain(pixel.b), pixel.a};
    });
    return surface;
}

}  // namespace brindlemar
