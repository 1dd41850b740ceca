#pragma once

#include <string>

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

class CombatDamager;
class PathBullet;

/// A weapon as a run needs it, whichever weapon system it comes from.
struct WeaponSetup {
    std::string key;
    Sprite icon;
    float iconAngle = 0;
    float damage = 0;
    float cooldown = 0;
    Template<CombatDamager> damager;
    Template<PathBullet> treadmillBullet;
};

}  // namespace brindlemar
