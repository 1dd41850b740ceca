#pragma once

#include <string>

#include "platform/store/Preferences.h"

namespace brindlemar {

/// Prepares a save with three good weapons, at that level of the first age.
inline auto WellArmedAt(int level) {
    return [level](Preferences& saved) {
        for (const char* key : {"TutoTrigger", "TutoDone"}) saved.SetInt(key, 1);
        saved.SetInt("Level", level);
        saved.SetInt("Character_stone_Life", 10);
        for (const std::string weapon : {"t1-axe", "t2-spear", "t3-volcano-axe"}) {
            saved.SetInt("Weapon_stone-" + weapon + "_Unlock", 1);
            saved.SetInt("Weapon_stone-" + weapon + "_Level", 8);
        }
    };
}

}  // namespace brindlemar
