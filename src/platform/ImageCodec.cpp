/*
 * Turns SVG text into a bitmap of exactly the size asked for, and writes bitmaps out as PNG. The
 * first throws when it fails, the second returns false.
 */
#include "platform/ImageCodec.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/Surface.h"

namespace brindlemar {

Bitmap RasterizeSvg(std::string_view svg, glm::ivec2 size) {
    Bitmap bitmap{size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    if (bitmap.pixels.empty()) return bitmap;

    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(stream ? IMG_LoadSizedSVG_RW(stream, size.x, size.y) : nullptr, SDL_FreeSurface);
    // The sized loader leaves the stream open, so it is closed here, even after a failed load.
    if (stream) SDL_RWclose(stream);
    if (!surface) throw std::runtime_error(std::string("A picture cannot be drawn: ") + IMG_GetError());
    // The only format SDL premultiplies; it keeps alpha in the same byte as ours, and the other three are treated
    // alike.
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    // SDL_image keeps the picture's proportions, so one of 128 x 64 asked for at 64 x 64 fills 32
    // rows, and the rest stays transparent. The std::min calls stop a larger surface from writing
    // past the bitmap.
    for (int y = 0; y < std::min(size.y, surface->h); ++y) {
        std::copy_n(static_cast<const Pixel*>(surface->pixels) + y * surface->w, std::min(size.x, surface->w),
                    bitmap.pixels.begin() + y * size.x);
    }
    return bitmap;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const Surface surface = ToSurface(bitmap);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace brindlemar
