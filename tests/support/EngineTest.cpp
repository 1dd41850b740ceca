/*
 * Runs an engine without a window and gathers what it logs above Info, so that a complaint nobody
 * takes fails the test.
 */
#include "support/EngineTest.h"

#include "engine/content/Blueprint.h"
#include "engine/content/Content.h"
#include "engine/math/Numbers.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace brindlemar {

EngineTest::EngineTest() {
    Log::Redirect([this](Log::Severity severity, std::string_view message) {
        if (severity != Log::Severity::Info) m_Complaints.emplace_back(message);
    });
}

// The engine goes first, so that complaints from its shutdown still count; the log is then
// released before the list it writes to is gone.
EngineTest::~EngineTest() {
    m_Engine.reset();
    Log::Redirect({});
    EXPECT_THAT(m_Complaints, testing::IsEmpty());
}

void EngineTest::Boot(TypeRegistry types) {
    // The old engine must be gone before the new content is made.
    m_Engine.reset();
    std::vector roots{m_Files.Path(), Paths::ContentFolder()};
    m_Engine.emplace(m_Platform, std::make_unique<Content>(std::move(roots), std::move(types)), 1);
}

void EngineTest::Write(const std::string& path, const std::string& text) {
    m_Files.Write(path, text);
}

SceneObject& EngineTest::Spawn(const std::string& yaml) {
    return Scenes::Root().AddChild(Blueprint(ParseAuthored(yaml, "test"), Content::Current()).Build());
}

void EngineTest::Frames(int count) {
    while (count-- > 0) m_Engine->Step(kFrame);
}

void EngineTest::Seconds(float seconds) {
    // Rounded to whole frames: 0.4 seconds is 24.
    Frames(RoundToInt(seconds / kFrame));
}

std::vector<std::string> EngineTest::TakeComplaints() {
    return std::exchange(m_Complaints, {});
}

}  // namespace brindlemar
