#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Event.h"

namespace brindlemar {

/// The texts that the player reads, by key, in the language chosen when the first one is asked for.
namespace Localization {

/// Where the player's choice is kept in the preferences.
constexpr std::string_view kLanguageKey = "Language";

/// In the current language unless a code is given. A key that does not exist is reported and reads as "".
const std::string& GetTranslation(std::string_view key, std::string_view languageCode = {});

const std::string& LanguageCode();
bool IsRightToLeftLanguage();
/// Whether the language's script runs from the right, as Arabic does too, although only Hebrew texts align right.
bool IsReadFromTheRight();

bool IsValid();
/// In the order of the language list.
std::vector<std::string> LanguageCodes();
std::vector<std::string> TranslationKeys();

void SetLanguage(std::string code);
/// Overrides the chosen language until the game shuts down. Texts on screen stay until they are translated again.
void ForceLanguage(std::string code);
/// An aid for checking layouts: every key reads as its widest text in any language.
void EnableLongestTexts(bool enabled);

/// Refreshes every live translator, then raises `LanguageChanged`.
void TranslateAll();
Event<>& LanguageChanged();

}  // namespace Localization

using Localization::GetTranslation;

}  // namespace brindlemar
