#pragma once

#include <memory>

#include "playtest/bot/Skill.h"

namespace brindlemar {

class Buttons;
class Playtest;

/// What a skill does in a run, once the popups are out of the way: how it uses the board and the silver, which card
/// it takes, and how quick it is.
class RunStyle {
public:
    static std::unique_ptr<RunStyle> Of(Skill skill, Playtest& game);
    virtual ~RunStyle() = default;

    /// Does one thing on the board or with the silver; false when it sees nothing to do.
    virtual bool Act(const Buttons& buttons) = 0;
    virtual bool PickCard() = 0;
    /// The least game time from one action to the next.
    virtual float ActionSeconds() const = 0;
};

}  // namespace brindlemar
