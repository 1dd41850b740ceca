/*
 * Checks the event file that analytics writes: the form of its lines, its bound in size, and what
 * happens when something else stands in its place. The fixture points analytics at a file in a
 * temporary folder of its own, and the tests send events and then look at the folder.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"
#include "playtest/soak/Process.h"
#include "services/ZephraTavik.h"
#include "services/analytics/AnalyticsClient.h"
#include "services/analytics/AnalyticsLog.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

class AnalyticsTest : public EngineTest {
protected:
    AnalyticsTest() {
        BootWith<>();
        ZephraTavik::Initialize({.analyticsFile = m_Folder.Path() / "analytics.jsonl"});
    }

    TemporaryFolder m_Folder;
};

TEST_F(AnalyticsTest, AnEventIsALineWithTheContextOfItsMoment) {
    ZephraTavik::AddZANSessionContextParameter("wave", 1);
    ZephraTavik::TrackFunnel("Onboarding", "Merge");
    // Changed after the funnel event was sent, so that line must still say 1, and must not know of
    // "last".
    ZephraTavik::AddZANSessionContextParameter("wave", 2);
    ZephraTavik::AddZANSessionContextParameter("last", true);
    ZephraTavik::OnGameFinished({"3", true, TrackingGameEndReason::WIN, {{"mode", "main"}, {"card_1", "{\"a\":1}"}}});

    EXPECT_EQ(m_Folder.Read("analytics.jsonl"),
              R"({"event":"funnel","funnel":"Onboarding","step":"Merge","context":{"wave":1}})"
              "\n"
              R"({"event":"gameFinished","level":"3","status":true,"gameEndReason":"WIN",)"
              R"("eventContextProperties":{"mode":"main","card_1":"{\"a\":1}"},"context":{"last":true,"wave":2}})"
              "\n");
}

TEST_F(AnalyticsTest, TheFileStaysBoundedAndKeepsTheNewestEvents) {
    // Three such events exceed the limit once their digits and the JSON around them are added, so
    // a file holds two at most and seven events force the older ones out.
    const std::string bulk(AnalyticsLog::kMostBytes / 3, 'x');
    for (int i = 0; i < 7; ++i) AnalyticsClient::SendDesignEvent(bulk + std::to_string(i));

    EXPECT_TRUE(m_Folder.Read("analytics.jsonl").find("x6") != std::string::npos);
    for (const auto& file : std::filesystem::directory_iterator(m_Folder.Path())) {
        EXPECT_LE(file.file_size(), AnalyticsLog::kMostBytes);
    }
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(m_Folder.Path())), 2);
}

TEST_F(AnalyticsTest, WhatStandsInTheFilesPlaceIsToldOnceAndHoldsNothingUp) {
    const std::filesystem::path file = m_Folder.Path() / "analytics.jsonl";
    const std::pair<const char*, std::function<void()>> obstacles[] = {
        {"a folder", [&] { std::filesystem::create_directory(file); }},
        {"a pipe", [&] { mkfifo(file.c_str(), 0600); }},
    };
    for (const auto& [what, make] : obstacles) {
        SCOPED_TRACE(what);
        // Clears away the obstacle of the round before, or the new one could not take its name.
        std::filesystem::remove_all(file);
        make();
        // The alarm ends the process after five seconds, so a hang shows up as a fate other than
        // `Finished` and does not stall the tests.
        EXPECT_EQ(RunApart([&] {
                      // A pipe that nothing reads holds up whatever opens it to write, for ever.
                      alarm(5);
                      std::vector<std::string> told;
                      Log::Redirect([&](Log::Severity, std::string_view message) { told.emplace_back(message); });
                      for (int event = 0; event < 3; ++event) AnalyticsClient::SendDesignEvent("merge");
                      // Three events are sent but one message is expected, so a repeated complaint
                      // fails as surely as none.
                      Demand(told.size() == 1 && told[0].find("cannot be written") != std::string::npos,
                             fmt::format("{} messages", told.size()));
                  }),
                  Fate::Finished);
    }
}

}  // namespace
}  // namespace brindlemar
