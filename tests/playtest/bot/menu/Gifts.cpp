/*
 * Collects the free rewards of the quest and shop tabs. ClaimGifts repeats each helper until it
 * finds nothing more to tap, and every round opens the tab again and looks the buttons up afresh.
 */
#include "engine/math/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Pressable.h"
#include "playtest/bot/menu/Errands.h"
#include "playtest/bot/menu/MenuHand.h"

namespace brindlemar {
namespace {

// The button must have a child of that name, as the result of Find is used at once.
bool Shows(const Pressable& button, std::string_view child) {
    return button.Object().Find(child)->IsActive();
}

template <class Wanted>
bool TapFirst(MenuHand& hand, std::string_view handler, Wanted isWanted) {
    // Stops at the first wanted button that takes the tap; one that refuses it is passed over for
    // the next.
    return std::ranges::any_of(MenuHand::Find(handler),
                               [&](const Pressable* button) { return isWanted(*button) && hand.Tap(*button); });
}

/// A reward may bring up a popup, so the list is opened anew for each.
bool ClaimQuestReward(MenuHand& hand) {
    const auto any = [](const Pressable&) { return true; };
    return hand.OpenTab("PreparationView.OnDailyQuestButton") &&
           (TapFirst(hand, "DailyQuestUI.OnClaimButton", any) || TapFirst(hand, "WeeklyRewardUI.OnButtonTap", any));
}

bool TakeShopGift(MenuHand& hand) {
    return hand.OpenTab("PreparationView.OnShopButton") &&
           (TapFirst(hand, "DailyOffer_UI.OnButtonTap", [](const Pressable& offer) { return Shows(offer, "Free"); }) ||
            TapFirst(hand, "EvolutiveHC_UI.OnButtonTap", [](const Pressable& step) { return !Shows(step, "Icon"); }));
}

}  // namespace

void ClaimGifts(MenuHand& hand) {
    hand.OpenTab("PreparationView.OnCombatButton");
    while (ClaimQuestReward(hand)) continue;
    while (TakeShopGift(hand)) continue;
}

}  // namespace brindlemar
