/*
 * Turns two key presses into a forced language or the longest texts, then has the translators
 * redraw.
 */
#include "foundation/localization/LocalizationDebugger.h"

#include "engine/Input.h"
#include "engine/math/Numbers.h"
#include "engine/scene/Scene.h"
#include "foundation/localization/Localization.h"

namespace brindlemar {

void LocalizationDebugger::Create() {
    SceneObject& object = Scenes::Root().AddChild("LocalizationDebugger");
    object.KeepAcrossScenes();
    object.Add<LocalizationDebugger>();
}

void LocalizationDebugger::OnFrame() {
    const bool wantsNextLanguage = Input::WasKeyPressed("L");
    const bool wantsLongestTexts = Input::WasKeyPressed("O");
    if (!wantsNextLanguage && !wantsLongestTexts) return;

    if (wantsNextLanguage) ForceNextLanguage();
    // Runs for either key, so L alone switches the longest texts off again, while O keeps them on.
    Localization::EnableLongestTexts(wantsLongestTexts);
    Localization::TranslateAll();
}

void LocalizationDebugger::ForceNextLanguage() {
    const std::vector<std::string> codes = Localization::LanguageCodes();
    if (codes.empty()) return;
    // From -1 the first press gives index 0; with three languages, 2 wraps to 0. The test above
    // keeps the divisor from being zero.
    _forcedIndex = (_forcedIndex + 1) % Count(codes);
    Localization::ForceLanguage(codes[_forcedIndex]);
}

}  // namespace brindlemar
