#pragma once

#include <map>
#include <variant>

#include <gmock/gmock.h>

#include "foundation/wallet/GameCurrencyType.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"

namespace brindlemar {

/// The whole game, from noon on 1 March 2026. An error that it logs fails the test.
class GameTest : public testing::Test {
protected:
    using Saved = std::map<std::string, std::variant<int, float, std::string>>;

    void TearDown() override;

    /// A new game in the main menu, past the tutorial unless `saved` says otherwise.
    void Boot(const Saved& saved = {}, std::string remoteConfig = {});
    void Restart();
    /// Leaves the game, and comes back at that time.
    void SetClock(std::string_view time);
    /// Taps a button that must be there, and lets the screen settle.
    void Tap(std::string_view handler, int index = 0);
    /// Taps it like `Tap` and tells how often the tap sound played meanwhile.
    int TapSounds(std::string_view handler, int index = 0);
    /// Returns how many announcements there were.
    int AcknowledgePopups();

    static Preferences& Store();
    static int Balance(GameCurrencyType type);
    static std::vector<std::string> Texts();
    static bool Shows(std::string_view view);
    /// Of each button on show that calls the handler.
    static std::vector<bool> Enabled(std::string_view handler);
    static bool Offers(std::string_view handler) { return !Enabled(handler).empty(); }
    /// How many of them would answer a tap.
    static int Tappable(std::string_view handler);

    std::optional<Playtest> m_Game;

private:
    void ExpectNoErrors();
};

}  // namespace brindlemar
