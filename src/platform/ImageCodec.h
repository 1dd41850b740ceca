#pragma once

#include <filesystem>
#include <string_view>

#include "platform/Gpu.h"

namespace brindlemar {

/// The picture scaled evenly to fit `size`, from the top left. Throws when the text is no SVG.
Bitmap RasterizeSvg(std::string_view svg, glm::ivec2 size);

/// Returns whether the file was written.
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace brindlemar
