#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "platform/HeadlessPlatform.h"
#include "support/TemporaryFolder.h"

namespace brindlemar {

/// An engine without a window and with an empty scene, on the game's content and whatever files the test writes.
/// An error that is logged and not taken by the test fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Starts the engine, or shuts it down and starts it again.
    void Boot(TypeRegistry types);

    template <class... Types>
    void BootWith() {
        TypeRegistry types;
        types.Add<Types...>();
        Boot(std::move(types));
    }

    /// Adds a file to the content, as in `Write("templates/a.yaml", "...")`.
    void Write(const std::string& path, const std::string& text);
    /// Puts an object written in YAML into the scene.
    SceneObject& Spawn(const std::string& yaml);

    void Frames(int count);
    void Seconds(float seconds);

    /// The warnings and errors logged since the last call.
    std::vector<std::string> TakeComplaints();

    HeadlessPlatform m_Platform;
    std::optional<Engine> m_Engine;

private:
    TemporaryFolder m_Files;
    std::vector<std::string> m_Complaints;
};

}  // namespace brindlemar
