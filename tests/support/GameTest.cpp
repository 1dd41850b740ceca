/*
 * Boots the whole game on a prepared save, taps its buttons by handler and reports what is on
 * show, stored or owned. Booting, restarting and tapping each wait a little, so that the next look
 * finds a settled screen. Errors are checked when a test ends and before a new game replaces the
 * old one.
 */
#include "support/GameTest.h"

#include "engine/Device.h"
#include "foundation/wallet/CurrencyManager.h"

namespace brindlemar {
namespace {

constexpr float kStartSeconds = 0.5f;
/// Longer than a screen takes to fade.
constexpr float kSettleSeconds = 0.4f;

}  // namespace

void GameTest::TearDown() {
    ExpectNoErrors();
}

void GameTest::Boot(const Saved& saved, std::string remoteConfig) {
    // A second boot discards the earlier game, so its errors have to be looked at now.
    ExpectNoErrors();
    const auto prepare = [&saved](Preferences& store) {
        // Written first, so that a value in `saved` can override it.
        store.SetInt("TutoTrigger", 1);
        for (const auto& [key, value] : saved) {
            // The value holds one type at a time, so at most one of these lines writes.
            if (const auto* number = std::get_if<int>(&value)) store.SetInt(key, *number);
            if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
            if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
        }
    };
    m_Game.emplace(Playtest::Settings{.remoteConfig = std::move(remoteConfig), .prepare = prepare});
    m_Game->Wait(kStartSeconds);
}

void GameTest::Restart() {
    m_Game->Restart();
    m_Game->Wait(kStartSeconds);
}

void GameTest::SetClock(std::string_view time) {
    // A time that cannot be parsed throws here rather than leaving the old clock running.
    m_Game->SetClock(LocalTime::Parse(time).value());
    m_Game->Step();
}

void GameTest::Tap(std::string_view handler, int index) {
    EXPECT_TRUE(m_Game->Tap(handler, index)) << handler << " " << index;
    m_Game->Wait(kSettleSeconds);
}

// Counts the difference, so sounds from earlier taps do not matter.
int GameTest::TapSounds(std::string_view handler, int index) {
    const auto taps = [this] {
        return std::ranges::count(m_Game->Machine().Sounds(), "UITap", &HeadlessPlatform::Sound::name);
    };
    const auto before = taps();
    Tap(handler, index);
    return static_cast<int>(taps() - before);
}

// Closing one popup may bring up another, so it looks again after each tap and returns how many
// there were.
int GameTest::AcknowledgePopups() {
    int count = 0;
    for (; Tappable("InfoPopup.OnOkButton") > 0; ++count) Tap("InfoPopup.OnOkButton");
    return count;
}

Preferences& GameTest::Store() {
    return Device::Store();
}

int GameTest::Balance(GameCurrencyType type) {
    return CurrencyManager::Instance()->GetCurrency(type);
}

std::vector<std::string> GameTest::Texts() {
    std::vector<std::string> texts;
    for (const Sight::SeenText& seen : Sight::Texts()) texts.push_back(seen.text);
    return texts;
}

bool GameTest::Shows(std::string_view view) {
    return std::ranges::count(Sight::Views(), view) > 0;
}

// One entry for each button with that handler, in the order seen, including those covered by
// another view.
std::vector<bool> GameTest::Enabled(std::string_view handler) {
    std::vector<bool> enabled;
    for (const Sight::SeenButton& button : Sight::Buttons()) {
        if (button.handler == handler) enabled.push_back(button.isEnabled);
    }
    return enabled;
}

// Stricter than Enabled: a button under something else does not count.
int GameTest::Tappable(std::string_view handler) {
    return static_cast<int>(std::ranges::count_if(Sight::Buttons(), [handler](const Sight::SeenButton& button) {
        return button.handler == handler && button.isEnabled && !button.isCovered;
    }));
}

void GameTest::ExpectNoErrors() {
    // A test that never booted a game has nothing to check.
    if (!m_Game) return;
    EXPECT_THAT(m_Game->TakeErrors(), testing::IsEmpty());
}

}  // namespace brindlemar
