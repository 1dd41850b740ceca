#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "platform/HeadlessPlatform.h"
#include "support/TemporaryFolder.h"

namespace brindlemar {

/// The real game on the real content, without a window, in fixed frames. It is driven only as a player can drive it,
/// through the pointer and the keyboard. Points are design pixels from the top left.
class Playtest {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    struct Settings {
        /// Without a data folder, the game gets a fresh one that goes away afterwards.
        Options options;
        /// JSON to use as the remote configuration.
        std::string remoteConfig;
        /// Writes saved progress before the first boot.
        std::function<void(Preferences&)> prepare;
        std::uint64_t seed = 1;
        HeadlessPlatform::Settings machine;
        /// Otherwise the save starts with the tutorial and all its steps done.
        bool playsTutorial = false;
        float frameSeconds = kFrameSeconds;
        /// Plays each frame of that many seconds, for whoever wants to draw or time it.
        std::function<void(Engine&, float)> playFrame = &Engine::Step;
    };

    Playtest();
    explicit Playtest(Settings settings);

    void Step();
    void Wait(float seconds);
    /// Returns whether the condition came true within `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    /// Taps one of the buttons on show that call "Class.Handler", counted from 0 in scene order. False, with nothing
    /// tapped, when there is none or something covers it.
    [[nodiscard]] bool Tap(std::string_view handler, int index = 0);
    void Drag(Vec2 from, Vec2 to);
    /// Upwards for notches above 0.
    void TurnWheel(Vec2 point, float notches);
    void Key(std::string name);
    void Type(std::string text);

    /// Leaves the game, sets the clock and comes back.
    void SetClock(LocalTime now);
    /// Quits, and boots again on the same data folder. In between, another game may run.
    void Restart(const std::function<void()>& inBetween = {});
    /// Restarts on a disk that takes no whole copy of the save while the game starts, as a nearly full one: the save
    /// is written, but the good copy is left behind until the next start or exit.
    void RestartWithoutRoomForACopy();
    bool Shot(const std::filesystem::path& file);

    /// The errors that the game has logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_Log.errors, {}); }
    HeadlessPlatform& Machine() { return *m_Machine; }
    std::uint64_t Seed() const { return m_Settings.seed; }
    const std::filesystem::path& DataFolder() const { return m_Settings.options.dataFolder; }
    /// As the game resolved them.
    const Options& GetOptions() const { return m_Settings.options; }

    /// Between the engine's screen space, which has y up, and the driver's points; it works both ways.
    static Vec2 FlipY(Vec2 point);

private:
    struct ErrorLog {
        ErrorLog() { Listen(); }
        ~ErrorLog();
        void Listen();

        std::vector<std::string> errors;
    };

    void Boot();
    void SendAndStep(InputEvent event);
    void SendPointer(InputEvent::Kind kind, Vec2 point);

    ErrorLog m_Log;
    TemporaryFolder m_Scratch;
    Settings m_Settings;
    std::optional<HeadlessPlatform> m_Machine;
    std::optional<Application> m_Application;
    Vec2 m_Pointer;
};

}  // namespace brindlemar
