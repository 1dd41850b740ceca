/*
 * Declares quest kinds that add only a name set, an eligibility rule and an event to watch;
 * DailyQuest does the counting, saving and claiming.
 */
#pragma once

#include "meta/quests/DailyQuest.h"

namespace brindlemar {

// A scoped enum has a known size from this declaration alone, so a member can hold it by value.
enum class CharacterStatType;

/// Unlock weapons.
class DailyQuest_UnlockWeapon : public DailyQuest {
public:
    // In order: the content field of the goal, the saved counter, and the placeholder in the
    // description. Renaming the counter makes StartQuest begin again from 0.
    DailyQuest_UnlockWeapon() : DailyQuest({"unlockGoal", "UnlockCount", "{UnlockGoal}"}) {}
    bool IsElligible() const override;

private:
    Subscription Watch() override;
};

/// Upgrade weapons.
class DailyQuest_UpgradeWeapon : public DailyQuest {
public:
    DailyQuest_UpgradeWeapon() : DailyQuest({"upgradeGoal", "UpgradeCount", "{UpgradeGoal}"}) {}
    bool IsElligible() const override;

private:
    Subscription Watch() override;
};

/// Upgrade a stat of the hero.
class DailyQuest_UpgradeCharacter : public DailyQuest {
public:
    // Shares its names with the weapon upgrade quest; their counters stay apart because each is
    // saved under its quest's key.
    DailyQuest_UpgradeCharacter() : DailyQuest({"upgradeGoal", "UpgradeCount", "{UpgradeGoal}"}) {}
    void Describe(Fields& fields) override;
    bool IsElligible() const override;

private:
    Subscription Watch() override;

    CharacterStatType m_StatType{};
};

/// Find new permanent cards.
class DailyQuest_GetPermaCards : public DailyQuest {
public:
    DailyQuest_GetPermaCards() : DailyQuest({"unlockGoal", "UnlockCount", "{UnlockGoal}"}) {}
    bool IsElligible() const override;

private:
    Subscription Watch() override;
};

}  // namespace brindlemar
