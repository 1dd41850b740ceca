#pragma once

#include <map>
#include <string>

namespace brindlemar {

/// How well the bot plays: the strong one searches layouts and never misplays, the novice plays as someone does on
/// their first day.
enum class Skill { Strong, Novice };

/// The names the driver knows them by.
const std::map<std::string, Skill>& SkillNames();

}  // namespace brindlemar
