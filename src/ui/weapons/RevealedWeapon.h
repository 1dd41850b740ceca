#pragma once

#include <vector>

namespace brindlemar {

class WeaponShardableData;

/// One thing that a summon gave: a new weapon, or a shard for one.
struct RevealedWeapon {
    const WeaponShardableData* weapon = nullptr;
    bool isNew = false;
};

using RevealedWeapons = std::vector<RevealedWeapon>;

}  // namespace brindlemar
