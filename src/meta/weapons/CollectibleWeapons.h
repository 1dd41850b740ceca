#pragma once

#include "engine/routine/Event.h"
#include "meta/upgrades/WeaponSystem.h"
#include "ui/weapons/RevealedWeapon.h"

namespace brindlemar {

class AgeGroupUI;

/// What the two weapon systems with collectible weapons have in common: a list of every age's collection, and summons
/// that end in a reveal.
class CollectibleWeapons : public WeaponSystem {
protected:
    /// Gives the group its world's name, look and lock.
    static void DescribeAge(AgeGroupUI& group, int worldIndex);
    /// Where that world's group stands in the list, which begins with the current world and wraps round.
    static int AgeAtPosition(int position);

    void Reveal(const RevealedWeapons& weapons, std::function<void()> onClosed);

private:
    Subscription m_RevealClosed;
};

}  // namespace brindlemar
