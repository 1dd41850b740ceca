#pragma once

#include <string_view>

#include "playtest/Sight.h"

namespace brindlemar {

class Playtest;

/// The buttons that a player could press at one moment, less those that ask for a reward.
class Buttons {
public:
    explicit Buttons(Playtest& game);

    bool Has(std::string_view handler) const { return Find(handler) != nullptr; }
    /// Taps the first one whose "Class.Handler" holds that text; false when there is none.
    bool Tap(std::string_view handler) const;
    /// Follows the tutorial, or else taps whatever leads out of a popup or an end screen, going by the handlers' names.
    bool Dismiss() const;
    /// Taps a different one on each turn, and the middle of the screen after the last.
    void TapInTurn(std::size_t turn) const;

private:
    const Sight::SeenButton* Find(std::string_view handler) const;

    Playtest& m_Game;
    std::vector<Sight::SeenButton> m_Buttons;
};

}  // namespace brindlemar
