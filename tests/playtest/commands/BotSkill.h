#pragma once

#include "playtest/bot/Skill.h"

namespace CLI {
class App;
}

namespace brindlemar {

/// Adds `--skill strong|novice` to the driver's command line.
void AddSkillOption(CLI::App& parser, Skill& skill);

/// The skill with which `play` and `campaign` play from now on; strong until this is called.
void PlayWithSkill(Skill skill);

}  // namespace brindlemar
