#pragma once

#include <string_view>
#include <vector>

namespace brindlemar {

class Component;
class Playtest;
class Pressable;

/// The bot's hand in the menu: it scrolls to a button, taps it and lets the screen settle.
class MenuHand {
public:
    explicit MenuHand(Playtest& game) : m_Game(game) {}

    /// The active buttons bound to "Class.Handler", scrolled out of sight or not, in scene order.
    static std::vector<Pressable*> Find(std::string_view handler);

    /// These give false when there is no such button, or it is disabled or covered.
    bool Tap(std::string_view handler, int index = 0);
    /// The first button on that widget or inside it.
    bool Tap(const Component& widget);
    /// Does whatever the tutorial asks for and closes every popup, until the menu itself is in reach.
    void ClosePopups();
    /// Closes the popups first. A tab that is locked or hidden gives false.
    bool OpenTab(std::string_view handler);
    /// The weapons' side of the upgrade tab.
    bool OpenUpgrades();

private:
    bool Press(Pressable& button);
    void ScrollTo(const Pressable& button);

    Playtest& m_Game;
};

}  // namespace brindlemar
