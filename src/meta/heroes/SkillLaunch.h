#pragma once

namespace brindlemar {

class CombatUnit_Character;
class HeroRoster;

/// Gives a hero who is starting a run its own selected skills and the upgrade-all skills of every unlocked hero.
void ApplySelectedSkills(CombatUnit_Character& hero, const HeroRoster& roster, bool isResume);

}  // namespace brindlemar
