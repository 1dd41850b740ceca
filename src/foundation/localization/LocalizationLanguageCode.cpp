/*
 * Chooses the language code to start with, by matching the stored preference and then the device's
 * locale against the codes on offer.
 */
#include "foundation/localization/LocalizationLanguageCode.h"

#include <algorithm>

#include "engine/Device.h"
#include "foundation/localization/Localization.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/store/Preferences.h"

namespace brindlemar::LocalizationLanguageCode {
namespace {

constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
    {"ar", "AR"}, {"de", "DE"}, {"es", "ES"}, {"fr", "FR"}, {"he", "HE"}, {"id", "ID"},
    {"it", "IT"}, {"ja", "JA"}, {"ko", "KO"}, {"pt", "PT"}, {"ru", "RU"}, {"th", "TH"},
};

}  // namespace

std::string SystemLanguageToLanguageCode(const SystemLocale& locale) {
    // Matters for Chinese only: "zh" with TW, HK or MO gives ZH-TW, and with any other country, or
    // none, ZH-CN.
    const bool writesTraditional = locale.country == "TW" || locale.country == "HK" || locale.country == "MO";
    if (locale.language == "zh") return writesTraditional ? "ZH-TW" : "ZH-CN";
    for (const auto& [language, code] : kCodes) {
        if (language == locale.language) return std::string(code);
    }
    return std::string(kEnglish);
}

std::string GetLanguageCode(const std::vector<std::string>& available) {
    const std::string stored = Device::Store().GetString(Localization::kLanguageKey);
    const std::string device = SystemLanguageToLanguageCode(Device::Locale());
    // The order is the priority. A stored code that is no longer on offer is passed over without a
    // message, and the device's language gets its turn.
    for (const std::string& code : {stored, device}) {
        if (std::ranges::find(available, code) != available.end()) return code;
    }
    Log::Error("{} is not defined in the localization registry. Switching to English as default.", device);
    // Returned even when English itself is not on offer.
    return std::string(kEnglish);
}

}  // namespace brindlemar::LocalizationLanguageCode
