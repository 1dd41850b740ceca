/*
 * Finds menu buttons by the name of their handler and works them through the pointer, as a player
 * would. Every tap ends in Press, which checks that the button is usable, scrolls it into reach,
 * taps its centre and waits for the screen to settle. OpenTab clears the popups first, since a
 * covered button cannot be tapped.
 */
#include "playtest/bot/menu/MenuHand.h"

#include "engine/math/Numbers.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Pressable.h"
#include "engine/widgets/ScrollView.h"
#include "playtest/Playtest.h"
#include "playtest/bot/Buttons.h"
#include "playtest/bot/Progress.h"

namespace brindlemar {
namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr int kMostScrolls = 40;
/// Enough for a queue of popups that each play an animation before they can be closed.
constexpr int kMostSettles = 120;

// The control under the button's centre has to be the button itself, so one that lies beneath a
// popup is out of reach.
bool IsInReach(const Pressable& button) {
    return button.IsOnShow() && Pointer::ControlAt(button.ScreenCenter()) == &button;
}

}  // namespace

std::vector<Pressable*> MenuHand::Find(std::string_view handler) {
    std::vector<Pressable*> buttons = Scenes::Root().GetAllBelow<Pressable>();
    std::erase_if(buttons,
                  [handler](Pressable* button) { return !button->IsLive() || button->HandlerName() != handler; });
    return buttons;
}

bool MenuHand::Tap(std::string_view handler, int index) {
    const std::vector<Pressable*> buttons = Find(handler);
    return index >= 0 && index < Count(buttons) && Press(*buttons[index]);
}

bool MenuHand::Tap(const Component& widget) {
    for (Pressable* button : widget.Object().GetAllBelow<Pressable>()) {
        if (button->IsLive()) return Press(*button);
    }
    return false;
}

void MenuHand::ClosePopups() {
    // Gives up after 120 waits of half a second, about a minute, or as soon as the preparation
    // phase ends.
    for (int settle = 0; settle < kMostSettles && CurrentPhase() == GamePhase::PREPARATION; ++settle) {
        const Buttons buttons(m_Game);
        // Popups may come one after another, so it returns only on a look that finds nothing to
        // dismiss and the combat button present.
        if (!buttons.Dismiss() && buttons.Has("PreparationView.OnCombatButton")) return;
        m_Game.Wait(kSettleSeconds);
    }
}

bool MenuHand::OpenTab(std::string_view handler) {
    ClosePopups();
    return Tap(handler);
}

bool MenuHand::OpenUpgrades() {
    if (!OpenTab("PreparationView.OnUpgradeButton")) return false;
    // The result is ignored: the tab is open whether or not this tap goes through.
    Tap("PanelUI_Upgrade.OnUpgradeSubPanelButton");
    return true;
}

bool MenuHand::Press(Pressable& button) {
    // Scrolling lets game time pass, in which the button may be destroyed; the handle is therefore
    // tested again before the tap.
    const Handle<Pressable> target = &button;
    if (!target->IsUsable()) return false;
    ScrollTo(button);
    if (!target || !IsInReach(*target)) return false;
    m_Game.Tap(Playtest::FlipY(target->ScreenCenter()));
    m_Game.Wait(kSettleSeconds);
    return true;
}

void MenuHand::ScrollTo(const Pressable& button) {
    const Handle<const Pressable> target = &button;
    const Handle<ScrollView> view = button.Object().GetAbove<ScrollView>();
    for (int scroll = 0; scroll < kMostScrolls && view && target && !IsInReach(*target); ++scroll) {
        // Only the sign of the offset matters, as each turn is a single notch: an offset.y of -120
        // turns the wheel by -1, and in a sideways view an offset.x of 120 does the same.
        const Vec2 offset = target->ScreenCenter() - view->ScreenCenter();
        const float backwards = view->Follows({1, 0}) ? -offset.x : offset.y;
        m_Game.TurnWheel(Playtest::FlipY(view->ScreenCenter()), std::copysign(1.f, backwards));
        m_Game.Wait(kSettleSeconds);
    }
}

}  // namespace brindlemar
