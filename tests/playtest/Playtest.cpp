/*
 * Boots the game on a headless machine and plays it frame by frame, turning taps, drags and keys
 * into input events. Boot puts up the machine, prepares the save and starts the application on it,
 * then plays a first frame. Step moves the machine's clock on before the engine runs its frame.
 * SendAndStep follows an event with such a frame, so that the game has dealt with it before the
 * next call.
 */
#include "playtest/Playtest.h"

#include <cmath>

#include "engine/widgets/Control.h"
#include "engine/widgets/Pointer.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/store/Database.h"
#include "platform/store/StoreDisk.h"
#include "platform/store/StorePlace.h"
#include "playtest/Sight.h"

namespace brindlemar {
namespace {

using Kind = InputEvent::Kind;

constexpr int kFramesOfADrag = 12;
/// Whatever trails the pointer gets this long to catch up before it is dropped.
constexpr float kRestBeforeDrop = 0.1f;
/// Longer than any control holds off taps after changing its meaning.
constexpr float kLongestHoldOff = 2;

void SkipTutorial(Preferences& save) {
    for (const std::string step : {"Done", "Intro", "DragAndDrop", "Merge", "UnlockBlocker", "MergeTwo", "Upgrade",
                                   "Evolution", "EquipWeaponShardable"}) {
        save.SetInt("Tuto" + step, 1);
    }
}

}  // namespace

void Playtest::ErrorLog::Listen() {
    // The callback holds `this`, so the destructor has to take it out again.
    Log::Redirect([this](Log::Severity severity, std::string_view message) {
        if (severity == Log::Severity::Error) errors.emplace_back(message);
        if (severity == Log::Severity::Warning) fmt::print(stderr, "warning: {}\n", message);
    });
}

Playtest::ErrorLog::~ErrorLog() {
    Log::Redirect({});
}

Playtest::Playtest() : Playtest(Settings{}) {}

Playtest::Playtest(Settings settings) : m_Settings(std::move(settings)) {
    Options& options = m_Settings.options;
    if (options.dataFolder.empty()) options.dataFolder = m_Scratch.Path();
    if (!m_Settings.remoteConfig.empty())
        options.remoteConfigFile = m_Scratch.Write("remote.json", m_Settings.remoteConfig);
    options.Resolve();
    // Copied after Resolve, so that the machine and the application work in the same folder.
    m_Settings.machine.dataFolder = options.dataFolder;
    Boot();
}

void Playtest::Boot() {
    m_Machine.emplace(m_Settings.machine);
    // The exchanges use up both settings on the first boot, so a Restart keeps the progress in the
    // save. `prepare` comes second and can thus undo a tutorial step marked as done, and both
    // write before the application exists.
    if (!std::exchange(m_Settings.playsTutorial, true)) SkipTutorial(m_Machine->GetPreferences());
    if (const auto prepare = std::exchange(m_Settings.prepare, {})) prepare(m_Machine->GetPreferences());
    m_Application.emplace(*m_Machine, m_Settings.options, m_Settings.seed);
    Step();
}

void Playtest::Restart(const std::function<void()>& inBetween) {
    // Without this, the new machine would start at the old starting time and the clock would jump
    // back.
    m_Settings.machine.now = m_Machine->Now();
    // The application was given a reference to the machine, so it has to go first.
    m_Application.reset();
    m_Machine.reset();
    if (inBetween) inBetween();
    // Another Playtest run in between takes the log over and clears the redirection when it ends.
    m_Log.Listen();
    Boot();
}

void Playtest::RestartWithoutRoomForACopy() {
    // The watch is set once the old game has quit, so its exit can still make the copy; only the
    // coming boot fails to.
    Restart([] {
        StoreDisk::Watch([](StoreDisk::Step step, const std::filesystem::path& file, const std::filesystem::path&) {
            if (step == StoreDisk::Step::VacuumInto && file.native().ends_with(StorePlace::kGoodCopyDraft))
                throw DatabaseError(file.string() + " cannot be written: the disk is full", false);
        });
    });
    StoreDisk::Watch({});
}

void Playtest::Step() {
    m_Machine->SetNow(m_Machine->Now().PlusSeconds(m_Settings.frameSeconds));
    m_Settings.playFrame(m_Application->GetEngine(), m_Settings.frameSeconds);
}

void Playtest::Wait(float seconds) {
    // Rounded to whole frames: 0.1 seconds at 60 frames a second is 6 steps.
    for (auto frames = std::llround(seconds / m_Settings.frameSeconds); frames > 0; --frames) Step();
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so 0 seconds still
    // tests it once.
    for (auto frames = std::llround(seconds / m_Settings.frameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

Vec2 Playtest::FlipY(Vec2 point) {
    return {point.x, Viewport::Size().y - point.y};
}

void Playtest::SendAndStep(InputEvent event) {
    m_Machine->Send(std::move(event));
    Step();
}

void Playtest::SendPointer(Kind kind, Vec2 point) {
    // Kept so that Release lets go where the last press or move was.
    m_Pointer = point;
    SendAndStep({kind, Viewport::Fit().ToWindow(FlipY(point))});
}

void Playtest::Press(Vec2 point) {
    SendPointer(Kind::PointerDown, point);
}

void Playtest::MoveTo(Vec2 point) {
    SendPointer(Kind::PointerMove, point);
}

void Playtest::Release() {
    SendPointer(Kind::PointerUp, m_Pointer);
}

void Playtest::Tap(Vec2 point) {
    Press(point);
    Release();
}

bool Playtest::Tap(std::string_view handler, int index) {
    for (const Sight::SeenButton& button : Sight::Buttons()) {
        // The index counts down only on buttons with the right handler: with 1, the first match is
        // passed over and the second is taken.
        if (button.handler != handler || index-- != 0) continue;
        if (button.isCovered) return false;
        // Like a player, it lets a button that has just changed its meaning settle before tapping it.
        WaitUntil(
            [&] {
                // Looked up afresh each frame, so the wait also ends when no control is left at
                // the point. After the longest hold-off the tap is made regardless.
                const Control* control = Pointer::ControlAt(FlipY(button.point));
                return !control || !control->IsHoldingOffTaps();
            },
            kLongestHoldOff);
        Tap(button.point);
        return true;
    }
    return false;
}

void Playtest::Drag(Vec2 from, Vec2 to) {
    Press(from);
    // Twelve moves, a frame each: the third is a quarter of the way and the twelfth is at `to`.
    for (int frame = 1; frame <= kFramesOfADrag; ++frame) MoveTo(from + (to - from) * (1.f * frame / kFramesOfADrag));
    Wait(kRestBeforeDrop);
    Release();
}

void Playtest::TurnWheel(Vec2 point, float notches) {
    // The wheel event carries the notches in place of a point, so the pointer has to be there
    // beforehand.
    MoveTo(point);
    SendAndStep({Kind::Wheel, {0, notches}});
}

void Playtest::Key(std::string name) {
    SendAndStep({Kind::KeyDown, {}, std::move(name)});
}

void Playtest::Type(std::string text) {
    SendAndStep({Kind::Text, {}, std::move(text)});
}

void Playtest::SetClock(LocalTime now) {
    m_Machine->Send({Kind::FocusLost});
    // The frame lets the game handle being suspended while the old time still holds. The one after
    // the return adds its own length, so the clock ends one frame past `now`.
    SendAndStep({Kind::Suspended});
    m_Machine->SetNow(now);
    m_Machine->Send({Kind::Resumed});
    SendAndStep({Kind::FocusGained});
}

bool Playtest::Shot(const std::filesystem::path& file) {
    // Draws without a Step, so taking a picture does not move the machine's clock.
    m_Application->GetEngine().Draw();
    return SavePng(m_Machine->Picture(), file);
}

}  // namespace brindlemar
