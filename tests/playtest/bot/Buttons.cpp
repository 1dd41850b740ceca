/*
 * Takes one look at the screen when constructed, keeps the buttons that can be pressed, and finds
 * them by handler name to tap them. The list is not refreshed, so after a tap that changes the
 * screen a new object is needed.
 */
#include "playtest/bot/Buttons.h"

#include "playtest/Playtest.h"
#include "playtest/TutorialFollower.h"

namespace brindlemar {
namespace {

/// The most harmless first.
constexpr std::string_view kWaysOut[] = {".OnReturnNo", ".OnResume", ".OnNoThanks", ".OnContinue", ".OnOk",
                                         ".OnClose",    ".OnCancel", ".OnSkip",     ".OnClaim"};

}  // namespace

Buttons::Buttons(Playtest& game) : m_Game(game), m_Buttons(Sight::Buttons()) {
    std::erase_if(m_Buttons, [](const Sight::SeenButton& button) {
        return !button.isEnabled || button.isCovered || button.handler.ends_with("RVButton");
    });
}

bool Buttons::Tap(std::string_view handler) const {
    const Sight::SeenButton* button = Find(handler);
    if (button) m_Game.Tap(button->point);
    return button != nullptr;
}

bool Buttons::Dismiss() const {
    if (FollowTutorial(m_Game)) return true;
    // Stops at the first way out that is found, so there is one tap at most and the order of
    // `kWaysOut` decides.
    return std::ranges::any_of(kWaysOut, [this](std::string_view wayOut) { return Tap(wayOut); });
}

void Buttons::TapInTurn(std::size_t turn) const {
    // With 3 buttons, turns 0 to 2 tap them, turn 3 the middle, and turn 4 starts over. The extra
    // 1 also avoids dividing by zero when there are none.
    const std::size_t index = turn % (m_Buttons.size() + 1);
    m_Game.Tap(index < m_Buttons.size() ? m_Buttons[index].point : Viewport::Size() / 2.f);
}

// The pointer leads into `m_Buttons` and lasts no longer than this object.
const Sight::SeenButton* Buttons::Find(std::string_view handler) const {
    for (const Sight::SeenButton& button : m_Buttons) {
        if (button.handler.find(handler) != std::string::npos) return &button;
    }
    return nullptr;
}

}  // namespace brindlemar
