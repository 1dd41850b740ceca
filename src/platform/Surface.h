#pragma once

#include <memory>

#include <SDL.h>

#include "platform/Gpu.h"

namespace brindlemar {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A copy of the bitmap with plain alpha, as image files and window managers expect it.
Surface ToSurface(const Bitmap& bitmap);

}  // namespace brindlemar
