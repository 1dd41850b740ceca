#pragma once

#include <optional>
#include <set>
#include <string>

#include "playtest/bot/Skill.h"

namespace brindlemar {

class Playtest;

enum class Outcome { Won, Lost, Stopped, Stuck };

struct RunReport {
    Outcome outcome = Outcome::Stuck;
    int timeline = 0;
    int world = 0;
    int level = 0;
    /// The last one begun, from 1.
    int wave = 0;
    int waveCount = 0;
    float gameSeconds = 0;
    /// The classes of the units that took part.
    std::set<std::string> met;
};

/// Gets past whatever is on screen, starts a run if none is on, plays it with that skill, never asking for a reward,
/// and goes back to the menu. With `stopAtWave` it lets go once that wave, from 1, has begun.
/// It reads the game's state to decide, but acts only through the pointer.
RunReport PlayRun(Playtest& game, std::optional<int> stopAtWave = {}, Skill skill = Skill::Strong);
/// The same, but it lets go once the run has lasted that long.
RunReport PlayRunFor(Playtest& game, float gameSeconds);

}  // namespace brindlemar
