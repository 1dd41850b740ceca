#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace brindlemar {

class Engine;
class Playtest;

/// What a trial throws when the game has let it down.
struct TrialFailure : std::logic_error {
    using logic_error::logic_error;
};

void Demand(bool holds, const std::string& problem);
void DemandNoErrors(Playtest& game);

enum class Fate { Finished, Killed, Failed };

/// Does the work in a copy of this process, which says on the standard error why it failed: an exception, a crash, a
/// sanitizer's report, or a hang. No game may be running.
[[nodiscard]] Fate RunApart(const std::function<void()>& work);

/// Plays a frame, and tells the watchdog of `RunApart` that the game has not hung.
void PlayWatchedFrame(Engine& engine, float seconds);
/// Tells the watchdog so, for work that plays no frames.
void ShowSignOfLife();

/// A number that the copies made by `RunApart` share with this process, however they end.
using SharedNumber = std::unique_ptr<int, void (*)(int*)>;
SharedNumber ShareNumber(int value);

}  // namespace brindlemar
