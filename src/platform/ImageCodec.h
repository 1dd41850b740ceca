#pragma once

#include <filesystem>
#include <string_view>

#include "platform/Gpu.h"

namespace brindlemar {

/// The picture scaled evenly to fit `size`, from the top left. A text that is no SVG is reported and gives a
/// transparent bitmap.
Bitmap RasterizeSvg(std::string_view svg, glm::ivec2 size);

/// Returns whether the file was written.
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace brindlemar
