#include <regex>

#include <gmock/gmock.h>

#include "engine/content/Authored.h"
#include "engine/text/RichText.h"
#include "engine/text/Strings.h"
#include "platform/Paths.h"
#include "playtest/tour/Tour.h"

namespace brindlemar {
namespace {

using testing::IsEmpty;

#ifdef __SANITIZE_ADDRESS__
const std::vector<std::string> kLanguages = {"AR"};
const std::vector<int> kHeights = {16};
#else
const std::vector<std::string> kLanguages = {"EN", "FR", "DE", "ES",    "IT",    "PT", "RU", "ID",
                                             "JA", "KO", "TH", "ZH-CN", "ZH-TW", "AR", "HE"};
const std::vector<int> kHeights = {16, 21};
#endif

/// Whether each stretch of the text between its placeholders and line breaks was read at some stop.
bool WasRead(const std::string& text, const TourReport& report) {
    const std::string stretches = std::regex_replace(WithoutTags(text), std::regex(R"(\{\w+\})"), "\n");
    return std::ranges::all_of(Split(stretches, '\n'), [&report](const std::string& stretch) {
        return std::ranges::any_of(report.texts,
                                   [&](const std::string& read) { return read.find(stretch) != read.npos; });
    });
}

/// In a language, on a screen of 9 by that height.
class TourTest : public testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(TourTest, EveryScreenIsReachedAndItsTextsHold) {
    const auto& [language, height] = GetParam();
    const TourReport report = TakeTour({.languageCode = language, .windowPixels = Vec2i(9, height) * 60});
    for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
    EXPECT_THAT(report.unmetViews, IsEmpty());

    // Skills are shown by their icons, and blessings are always at their best and never run out. A refusal to start
    // is shown by the system, in a window of its own.
    const std::regex onNoScreen("skill_[a-z-]+|blessing_level|bonus_minutes|startup_refused");
    const AuthoredPtr texts = ReadAuthoredFile(Paths::ContentFolder() / "languages" / (language + ".yaml"), language);
    for (const auto& [key, text] : texts->entries) {
        EXPECT_TRUE(std::regex_match(key, onNoScreen) || WasRead(text->text, report)) << "no stop shows " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TourTest,
                         testing::Combine(testing::ValuesIn(kLanguages), testing::ValuesIn(kHeights)),
                         [](const auto& test) {
                             return ReplaceAll(std::get<0>(test.param), "-", "") + "_9x" +
                                    std::to_string(std::get<1>(test.param));
                         });

}  // namespace
}  // namespace brindlemar
