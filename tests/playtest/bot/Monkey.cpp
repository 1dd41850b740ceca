/*
 * Sends random input to the game for a stretch of real time and reports whether the game got
 * stuck. PlayLikeAMonkey has the Monkey act again and again, and asks Progress after each act how
 * long the game has stood still. Each act draws one weighted habit, which picks its points with
 * the Any helpers and passes them to Playtest as taps, drags, keys or waits. After too long a
 * standstill in the game's scene, the ordinary bot has to show that the run can still go on.
 */
#include "playtest/bot/Monkey.h"

#include <random>

#include "engine/Time.h"
#include "playtest/BoardSight.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Progress.h"
#include "run/GameManager.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGP.h"
#include "run/board/GridGPDropSlot.h"
#include "run/board/GridGPSlot.h"
#include "run/board/GridManager.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

constexpr float kLongestPause = 3;
constexpr float kLongestAbsence = 600;
constexpr float kFarthestScroll = 5;
const std::vector<std::string> kKeys{"Escape", "Return", "Space", "Backspace", "Left", "Right", "F1", "L", "O", "A"};
const std::vector<std::string> kTexts{"7", "-1", "99999999999", "x", "é<b>"};

double Now() {
    return Time::Exact(TimeBase::Real);
}

// A missing phase counts as PREPARATION, so this is false in the other scenes as well. The habits
// check it before they reach for the board's singletons.
bool IsBoardOnShow() {
    return CurrentPhase().value_or(GamePhase::PREPARATION) != GamePhase::PREPARATION;
}

class Monkey {
public:
    /// The time goes into the seed, so that a second stretch does not repeat the first.
    explicit Monkey(Playtest& game) : m_Game(game), m_Dice(game.Seed() << 32 | static_cast<std::uint32_t>(Now())) {}

    void Act() {
        // The weights add up to 100, the limit of the roll. Each is taken off the roll in turn,
        // and the habit that brings it below zero is chosen: a roll of 33 falls to 3 after
        // TapButton and to -1 at DoubleTap.
        static const std::vector<std::pair<double, void (Monkey::*)()>> kHabits{
            {30, &Monkey::TapButton}, {4, &Monkey::DoubleTap}, {8, &Monkey::TapAnywhere},   {25, &Monkey::DragPiece},
            {4, &Monkey::Swipe},      {3, &Monkey::HoldOn},    {20, &Monkey::Pause},        {2, &Monkey::PressKey},
            {1, &Monkey::Type},       {1, &Monkey::Scroll},    {2, &Monkey::LeaveAndReturn}};
        double roll = Uniform(100);
        for (const auto& [percent, habit] : kHabits) {
            if ((roll -= percent) < 0) return (this->*habit)();
        }
    }

private:
    void TapButton() { m_Game.Tap(AnyButton()); }
    void TapAnywhere() { m_Game.Tap(Anywhere()); }
    // The product of two draws favours short pauses: 0.75 seconds on average, with 3 as the limit.
    void Pause() { m_Game.Wait(Uniform(1) * Uniform(kLongestPause)); }
    void PressKey() { m_Game.Key(OneOf(kKeys)); }
    void Type() { m_Game.Type(OneOf(kTexts)); }
    void LeaveAndReturn() { m_Game.SetClock(m_Game.Machine().Now().PlusSeconds(Uniform(kLongestAbsence))); }

    void DoubleTap() {
        const Vec2 point = AnyButton();
        m_Game.Tap(point);
        m_Game.Tap(point);
    }

    void Swipe() {
        // Drawn in a statement of its own, because C++ leaves the order of a call's arguments open
        // and the same seed should give the same drag. DragPiece and Scroll do likewise.
        const Vec2 from = Anywhere();
        m_Game.Drag(from, Anywhere());
    }

    void DragPiece() {
        if (!IsBoardOnShow()) return TapButton();
        const Vec2 from = AnyPiece();
        m_Game.Drag(from, AnyPlaceForAPiece());
    }

    /// Keeps the pointer down while something else happens.
    void HoldOn() {
        // With the board on show, half of the presses are on a piece.
        m_Game.Press(IsBoardOnShow() && Uniform(2) < 1 ? AnyPiece() : AnyButton());
        if (IsBoardOnShow()) m_Game.MoveTo(AnyPlaceForAPiece());
        m_Game.Wait(Uniform(kLongestPause));
        if (Uniform(3) < 1) LeaveAndReturn();
        m_Game.Release();
    }

    void Scroll() {
        const Vec2 point = Anywhere();
        m_Game.TurnWheel(point, Uniform(2 * kFarthestScroll) - kFarthestScroll);
    }

    Vec2 Anywhere() { return {Uniform(Viewport::Size().x), Uniform(Viewport::Size().y)}; }

    Vec2 AnyButton() {
        std::vector<Sight::SeenButton> buttons = Sight::Buttons();
        std::erase_if(buttons, [](const Sight::SeenButton& button) { return button.isCovered; });
        return buttons.empty() ? Anywhere() : OneOf(buttons).point;
    }

    Vec2 AnyPiece() {
        const auto& pieces = GridManager::Instance()->GetGridObjects();
        return pieces.empty() ? Anywhere() : Sight::PointOf(*OneOf(pieces));
    }

    Vec2 AnyPlaceForAPiece() {
        const BottomGP& board = *BottomGP::Instance();
        // Of 100 drags, about 25 end on a piece, 20 on the first entry slot, 5 at the selling
        // point, 10 on the first drop slot and 40 on a random grid slot.
        const float roll = Uniform(100);
        if (roll < 25) return AnyPiece();
        if (roll < 45) return Sight::PointOf(*board.GetEntrySlot(0));
        if (roll < 50) return Sight::SellingPoint();
        if (roll < 60) return Sight::PointOf(*board.GetDropSlot(0));
        return Sight::PointOf(*OneOf(board.GetGrid().GetSlots()));
    }

    float Uniform(float limit) { return std::uniform_real_distribution<float>(0, limit)(m_Dice); }

    // The list must not be empty, since its size is the divisor; AnyButton and AnyPiece check that
    // first. The result refers into the list and lives no longer than it does.
    template <class T>
    const T& OneOf(const std::vector<T>& choices) {
        return choices[m_Dice() % choices.size()];
    }

    Playtest& m_Game;
    std::mt19937_64 m_Dice;
};

bool CanBotMoveOn(Playtest& game) {
    // The wave index counts from 0: at index 2 three waves have begun, so PlayRun is asked for a
    // fourth.
    const int wavesBegun = IsBoardOnShow() ? GameManager::Instance()->GetWaveIndex() + 1 : 0;
    return PlayRun(game, wavesBegun + 1).outcome != Outcome::Stuck;
}

}  // namespace

bool PlayLikeAMonkey(Playtest& game, float seconds) {
    Monkey monkey(game);
    Progress progress;
    // The end is fixed once, and the clock is read only between acts, so the last act may run past
    // it.
    for (const double end = Now() + seconds; Now() < end;) {
        monkey.Act();
        // The other scenes have no run that could move on.
        if (progress.IdleSeconds() >= Progress::kStuckSeconds && CurrentPhase() && !CanBotMoveOn(game)) return false;
    }
    return true;
}

}  // namespace brindlemar
