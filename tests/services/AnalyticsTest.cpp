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
    const std::string bulk(AnalyticsLog::kMostBytes / 3, 'x');
    for (int i = 0; i < 7; ++i) AnalyticsClient::SendDesignEvent(bulk + std::to_string(i));

    EXPECT_TRUE(m_Folder.Read("analytics.jsonl").find("x6") != std::string::npos);
    for (const auto& file : std::filesystem::directory_iterator(m_Folder.Path())) {
        EXPECT_LE(file.file_size(), AnalyticsLog::kMostBytes);
    }
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(m_Folder.Path())), 2);
}

}  // namespace
}  // namespace brindlemar
