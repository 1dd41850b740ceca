/*
 * Feeds small JSON texts to ZephraTavik as its remote config file and checks which values of a
 * described struct they replace and which complaint they cause. Each read boots a new engine and
 * asks for the record twice. Complaints gather in the base fixture across reads, so a test that
 * provokes one takes it before it provokes the next.
 */
#include "services/ZephraTavik.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Tuning {
    bool enabled = false;
    int count = 3;
    float factor = 1.5f;
    std::string profile = "Normal";
    std::vector<int> prices{10, 20};

    // Ties each JSON name to a member and its limits. The check between fields comes last because
    // it needs the prices already read, and it looks at two entries unconditionally, so the list
    // must hold two here even when the file gave `[1]`.
    void Describe(RemoteFields& fields) {
        fields("enabled", enabled);
        fields("count", count, {.min = 1});
        fields("factor", factor, {.above = 0});
        fields("profile", profile);
        fields("prices", prices, {.min = 0, .entries = 2});
        fields.Check(prices[0] <= prices[1], "prices must rise");
    }

    bool operator==(const Tuning&) const = default;
};

class RemoteConfigTest : public EngineTest {
protected:
    const Tuning& Read(const std::string& json) {
        BootWith<>();
        // Only these two record names are known, which is why `Tunnig` draws a complaint and
        // `Other` does not.
        ZephraTavik::Initialize(
            {.remoteConfigFile = m_Folder.Write("remote.json", json), .records = {"Tuning", "Other"}});
        // Asking twice shows that a complaint is not repeated: a second one would break the
        // expectations of exactly one.
        ZephraTavik::GetItemOrDefault<Tuning>();
        return ZephraTavik::GetItemOrDefault<Tuning>();
    }

    TemporaryFolder m_Folder;
};

TEST_F(RemoteConfigTest, WhatIsGivenReplacesItsDefaultAndTheRestStays) {
    EXPECT_EQ(Read(R"({"Tuning": {"enabled": true, "factor": 2, "profile": "Hard", "prices": [1, 2, 3]}})"),
              (Tuning{true, 3, 2, "Hard", {1, 2, 3}}));
    // A field of the wrong type costs just itself: 1 is no boolean, yet the count of 9 beside it
    // is taken.
    EXPECT_EQ(Read(R"({"Tuning": {"enabled": 1, "count": 9}})"), Tuning{.count = 9});
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("Tuning.enabled")));

    // A repeated field falls back to its default, here 1.5, rather than to either copy. The
    // `factor` in the other record does not count as a repeat.
    EXPECT_EQ(Read(R"({"Tuning": {"count": 4, "factor": 2, "factor": 3}, "Other": {"factor": 1}})"),
              Tuning{.count = 4});
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("Tuning.factor is given more than once")));
}

TEST_F(RemoteConfigTest, WhatIsWrongIsNamedOnceAndTheDefaultsApply) {
    // The column is where reading stopped: the first text breaks off after 22 characters, and in
    // the second the brace after the stray comma is the 25th of its line. 1e400 is beyond a
    // double, 3000000000 is beyond a 32-bit int, and 1e-60 is positive as a double but becomes 0
    // as a float.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Tuning": {"count": 4)", "remote.json is not valid JSON at line 1, column 22;"},
        {"{\n  \"Tuning\": {\"count\": 4,}\n}", "remote.json is not valid JSON at line 2, column 25;"},
        {R"({"Tuning": {"count": 1e400}})", "remote.json holds a number too large to read;"},
        {R"([1])", "must hold an object"},
        {R"({"Tuning": 7})", "Tuning must be an object"},
        {R"({"Tuning": {"count": "4"}})", "Tuning.count must be a number"},
        {R"({"Tuning": {"count": 4.5}})", "Tuning.count must be whole"},
        {R"({"Tuning": {"count": 0}})", "Tuning.count must be at least 1"},
        {R"({"Tuning": {"count": 3000000000}})", "Tuning.count must be at most"},
        {R"({"Tuning": {"factor": 1e-60}})", "Tuning.factor must be above 0"},
        {R"({"Tuning": {"prices": [1]}})", "Tuning.prices must have at least 2"},
        {R"({"Tuning": {"prices": [1, null]}})", "Tuning.prices must be a list of numbers"},
        {R"({"Tuning": {"prices": [1, -2]}})", "Tuning.prices must be at least 0"},
        {R"({"Tuning": {"count": 4, "prices": [2, 1]}})", "Tuning: prices must rise"},
        {R"({"Tuning": {"cuont": 4}})", "no field cuont"},
        {R"({"Tunnig": {"count": 4}, "Other": {}})", "no record Tunnig"},
        {R"({"Tuning": {"count": 4, "count": 5}})", "Tuning.count is given more than once"},
        // Which copy of a record was meant is no clearer than for a field, whatever either copy holds.
        {R"({"Tuning": {"count": 5}, "Other": {"count": 4}, "Tuning": {"count": 5, "count": 5}})",
         "Tuning is given more than once"},
        {R"({"Tuning": {"count": 4}, "Tuning": {}})", "Tuning is given more than once"},
        {R"({"Tuning": {"count": 4, "count": 4}, "Tuning": {"count": 2}})", "Tuning is given more than once"},
    };
    for (const auto& [json, complaint] : cases) {
        EXPECT_EQ(Read(json), Tuning()) << json;
        // Exactly one complaint has to be there, and taking it leaves the list empty for the next
        // case.
        EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace brindlemar
