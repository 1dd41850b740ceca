#pragma once

#include <string_view>

namespace brindlemar {

/// The version of this build, like "1.0.0".
std::string_view AppVersion();

}  // namespace brindlemar
