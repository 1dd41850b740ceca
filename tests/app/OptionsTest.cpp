#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

#include "app/Options.h"
#include "platform/Log.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::optional<int> Parse(std::vector<const char*> arguments, std::vector<std::string>& messages) {
    arguments.insert(arguments.begin(), "brindlemar");
    Log::Redirect([&messages](Log::Severity, std::string_view message) { messages.emplace_back(message); });
    CLI::App parser;
    Options options;
    const std::optional<int> exitCode = options.Parse(parser, static_cast<int>(arguments.size()), arguments.data());
    Log::Redirect({});
    return exitCode;
}

TEST(Options, AMistakeOnTheCommandLineIsOneLineAndAFailure) {
    const std::vector<const char*> mistakes[] = {
        {"--bogus"}, {"--frames", "-1"}, {"--frames", "abc"}, {"--scene"}, {"stray"},
    };
    for (const auto& arguments : mistakes) {
        std::vector<std::string> messages;
        EXPECT_EQ(Parse(arguments, messages), EXIT_FAILURE) << arguments.front();
        EXPECT_THAT(messages, ElementsAre(HasSubstr("--help"))) << arguments.front();
    }

    std::vector<std::string> messages;
    EXPECT_EQ(Parse({"--data-dir", "somewhere", "--frames", "3", "--debug"}, messages), std::nullopt);
    EXPECT_THAT(messages, ElementsAre());
}

}  // namespace
}  // namespace brindlemar
