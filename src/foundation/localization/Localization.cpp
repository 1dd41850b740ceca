/*
 * Keeps the loaded texts and the current language in one State shared through the engine. The
 * lookups and setters reach it through Loaded(), so the first of them to be called reads the data,
 * picks a language and refreshes the live translators before it returns. A change of language sets
 * the code, updates the fonts, translates and then raises LanguageChanged. A forced language takes
 * precedence over the chosen one while it is set.
 */
#include "foundation/localization/Localization.h"

#include <unicode/ubidi.h>
#include <unicode/unistr.h>

#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Theme.h"
#include "foundation/localization/FormattedTranslator.h"
#include "foundation/localization/LocalizationData.h"
#include "foundation/localization/LocalizationDebugger.h"
#include "foundation/localization/LocalizationLanguageCode.h"
#include "foundation/localization/LocalizationSet.h"
#include "foundation/localization/Translator.h"
#include "platform/Log.h"
#include "services/ZephraTavik.h"

namespace brindlemar::Localization {
namespace {

struct State {
    bool isLoaded = false;
    LocalizationSet _set;
    std::string _languageCode{LocalizationLanguageCode::kEnglish};
    std::optional<std::string> forcedLanguage;
    bool longestStringModeEnabled = false;
    Event<> languageChanged;
};

const LocalizationSheet* FindSheet() {
    Content& content = Content::Current();
    if (content.Locate("data/LocData.yaml").empty()) return nullptr;
    return content.Load<LocalizationData>("LocData").SelectedSheet();
}

void Load(State& state) {
    // Set first, because SetLanguage below comes back through Loaded() and would otherwise load
    // again without end. A failed load is therefore reported once and not retried.
    state.isLoaded = true;
    const LocalizationSheet* sheet = FindSheet();
    if (!sheet) {
        Log::Error("No valid Localization dataset could be load.");
        return;
    }
    state._set = LocalizationSet(*sheet);
    // The set has to be in place by now, since SetLanguage makes the translators read their texts
    // from it.
    SetLanguage(LocalizationLanguageCode::GetLanguageCode(state._set.Codes()));
    if (ZephraTavik::IsDebugEnabled()) LocalizationDebugger::Create();
}

State& Loaded() {
    State& state = Engine::Current().Shared<State>();
    if (!state.isLoaded) Load(state);
    return state;
}

template <class Kind>
void TranslateEvery() {
    for (Component* translator : Scenes::FindByType(kTypeName<Kind>)) {
        if (translator->IsLive()) static_cast<Kind*>(translator)->Translate();
    }
}

}  // namespace

const std::string& GetTranslation(std::string_view key, std::string_view languageCode) {
    static const std::string kMissing;
    State& state = Loaded();
    // The longest-text mode ignores the language code.
    const std::string* text = state.longestStringModeEnabled
                                  ? state._set.FindLongest(key)
                                  : state._set.Find(key, languageCode.empty() ? LanguageCode() : languageCode);
    if (!text) Log::Error("Key: <color=cyan>{}</color> doesn't exist.", key);
    return text ? *text : kMissing;
}

const std::string& LanguageCode() {
    const State& state = Loaded();
    return state.forcedLanguage ? *state.forcedLanguage : state._languageCode;
}

bool IsRightToLeftLanguage() {
    return LanguageCode() == "HE";
}

bool IsReadFromTheRight() {
    // The first strongly directional character of the language's own name decides: an Arabic name
    // gives UBIDI_RTL, a Latin one does not.
    const auto name = icu::UnicodeString::fromUTF8(GetTranslation("langName"));
    return ubidi_getBaseDirection(name.getBuffer(), name.length()) == UBIDI_RTL;
}

bool IsValid() {
    return !LanguageCodes().empty();
}

std::vector<std::string> LanguageCodes() {
    return Loaded()._set.Codes();
}

std::vector<std::string> TranslationKeys() {
    return Loaded()._set.Keys();
}

void SetLanguage(std::string code) {
    Loaded()._languageCode = std::move(code);
    // Takes LanguageCode() and not the new code, so a forced language keeps its fonts.
    Skin::Current().fonts.SetLanguage(LanguageCode());
    TranslateAll();
}

void ForceLanguage(std::string code) {
    Loaded().forcedLanguage = std::move(code);
    Skin::Current().fonts.SetLanguage(LanguageCode());
}

void EnableLongestTexts(bool enabled) {
    Loaded().longestStringModeEnabled = enabled;
}

void TranslateAll() {
    // Translators go before the event, so that its listeners find these labels already updated.
    TranslateEvery<Translator>();
    TranslateEvery<FormattedTranslator>();
    LanguageChanged().Raise();
}

Event<>& LanguageChanged() {
    // Goes round Loaded(), so that subscribing does not start a load.
    return Engine::Current().Shared<State>().languageChanged;
}

}  // namespace brindlemar::Localization
