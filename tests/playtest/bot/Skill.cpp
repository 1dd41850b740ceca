/*
 * Holds the one constant table that turns a name into a Skill.
 */
#include "playtest/bot/Skill.h"

namespace brindlemar {

const std::map<std::string, Skill>& SkillNames() {
    static const std::map<std::string, Skill> names{{"strong", Skill::Strong}, {"novice", Skill::Novice}};
    return names;
}

}  // namespace brindlemar
