#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brindlemar {

struct SystemLocale;

namespace LocalizationLanguageCode {

constexpr std::string_view kEnglish = "EN";

/// English for a language that the game is not made in.
std::string SystemLanguageToLanguageCode(const SystemLocale& locale);

/// The player's stored choice, else the device's language, else English: the first that is available.
std::string GetLanguageCode(const std::vector<std::string>& available);

}  // namespace LocalizationLanguageCode

}  // namespace brindlemar
