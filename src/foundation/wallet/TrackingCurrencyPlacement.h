#pragma once

namespace brindlemar {

/// Why a currency was earned or spent. Analytics receive both the name and the number, so neither may change.
enum class TrackingCurrencyPlacement {
    Tuto,
    Level_Start,
    Enemy_Killed,
    Wave_Finished,
    Block_Earning,
    Block_Unlock,
    Block_Sell,
    Blocker_Unlock,
    Card_Choice,
    Level_Interrupted_Reward,
    Level_Ended_Reward,
    Level_Ended_RV_Reward,
    World_Ended_Reward,
    Timeline_Ended_Reward,
    Life_Upgrade,
    Weapon_Unlock,
    Weapon_Upgrade,
    Evolve,
    Hero_Unlock,
    Hero_Upgrade,
    Hero_Skill_Unlock,
    Perk_Slot_Unlock,
    Perk_Small_Chest,
    Perk_Big_Chest,
    Daily_Offer,
    Shop_Offer,
    Shop_Evolutive_Offer,
    Refund,
    Reset,
    Cheat,
    WheelOfFortune,
    DailyQuestReward,
    WeeklyReward,
    Resume,
};

}  // namespace brindlemar
