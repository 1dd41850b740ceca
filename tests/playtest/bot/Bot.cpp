/*
 * Plays one run in a loop that watches the game, checks the reasons to stop, acts at most once and
 * lets a moment pass. `Watch` fills the report from the game's state, while `Act` works through
 * the buttons on screen and leaves decisions within the run to the `RunStyle`. An ending is only
 * noted when it is seen; the loop goes on tapping until the menu is back, and returns then.
 */
#include "playtest/bot/Bot.h"

#include <limits>

#include "battle/units/CombatManager.h"
#include "battle/units/CombatUnit.h"
#include "engine/Time.h"
#include "playtest/Playtest.h"
#include "playtest/bot/Buttons.h"
#include "playtest/bot/Progress.h"
#include "playtest/bot/RunStyle.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

constexpr float kReactionSeconds = 0.25f;
constexpr float kMenuFadeSeconds = 0.5f;
/// When nothing has moved on for this long, the bot is on a screen it does not know, and tries every button.
constexpr float kPuzzledSeconds = 30;

// Good for one run: the ending and the report are never reset.
class Bot {
public:
    Bot(Playtest& game, Skill skill) : m_Game(game), m_Style(RunStyle::Of(skill, game)) {}

    RunReport Play(std::optional<int> stopAtWave, std::optional<float> stopAfterGameSeconds) {
        while (true) {
            Watch();
            if (m_Ending && CurrentPhase() == GamePhase::PREPARATION) {
                m_Game.Wait(kMenuFadeSeconds);
                return Report(*m_Ending);
            }
            // The phase is checked too, so that it stops only while the wave is being played, not
            // on an end screen.
            if (stopAtWave && CurrentPhase() == GamePhase::GAME && m_Report.wave >= *stopAtWave)
                return Report(Outcome::Stopped);
            // Only time in the `GAME` phase is counted, so menus before the run use up none of it.
            if (stopAfterGameSeconds && m_Report.gameSeconds >= *stopAfterGameSeconds) return Report(Outcome::Stopped);
            const float idleSeconds = m_Progress.IdleSeconds();
            if (idleSeconds >= Progress::kStuckSeconds) return Report(Outcome::Stuck);

            const double before = Time::Exact();
            // Read before acting, since a tap may change the phase.
            const bool isRunning = CurrentPhase() == GamePhase::GAME;
            // Buttons are not even looked at until the style's delay has passed. When nothing was
            // done the delay does not start over, so it looks again after the next wait.
            const bool hasActed = m_SinceAction >= m_Style->ActionSeconds() && ActOrTapAround(idleSeconds);
            m_Game.Wait(kReactionSeconds);
            const auto spent = static_cast<float>(Time::Exact() - before);
            if (isRunning) m_Report.gameSeconds += spent;
            // A pause stops the game's clock, but not the player's.
            m_SinceAction = (hasActed ? 0 : m_SinceAction) + (spent > 0 ? spent : kReactionSeconds);
        }
    }

private:
    void Watch() {
        const std::optional<GamePhase> phase = CurrentPhase();
        // In the menu the report keeps the figures of the run just played. Leaving without a phase
        // also keeps the singletons below from being used too early.
        if (!phase || phase == GamePhase::PREPARATION) return;
        if (phase == GamePhase::SUCCESS) m_Ending = Outcome::Won;
        if (phase == GamePhase::FAILURE) m_Ending = Outcome::Lost;

        const GameManager& run = *GameManager::Instance();
        m_Report.timeline = run.GetTimelineIndex();
        m_Report.world = run.GetWorldIndex();
        m_Report.level = run.GetLevelIndex();
        // The index counts from 0, the report from 1.
        m_Report.wave = run.GetWaveIndex() + 1;
        m_Report.waveCount = run.GetWaveCount();
        for (const int team : {kHeroTeam, kEnemyTeam}) {
            for (const CombatUnit* unit : CombatManager::Instance()->GetUnits(team))
                m_Report.met.emplace(unit->Type().name);
        }
    }

    /// Once puzzled, it takes turns at tapping every button.
    bool ActOrTapAround(float idleSeconds) {
        const std::size_t turn = m_Turn++;
        // Even turns tap around and odd ones act as usual, so a screen that the tapping opens can
        // still be handled. Turns 40 and 42 become 20 and 21, which moves on by one button each
        // time.
        if (idleSeconds < kPuzzledSeconds || turn % 2 != 0) return Act();
        Buttons(m_Game).TapInTurn(turn / 2);
        return true;
    }

    /// Does the one most pressing thing, if there is any.
    bool Act() {
        const Buttons buttons(m_Game);
        // Comes first, because a popup or the tutorial may lie over everything else.
        if (buttons.Dismiss()) return true;
        if (CurrentPhase() != GamePhase::GAME)
            return buttons.Tap("PanelUI_Combat.OnPlayButton") || buttons.Tap("PreparationView.OnCombatButton");
        // While cards are on offer nothing else is tried, even if no card can be picked.
        if (buttons.Has("CardUI.OnSelect")) return m_Style->PickCard();
        // The chest is left for moments when the style finds nothing to do.
        return m_Style->Act(buttons) || buttons.Tap("ProgressionView.OnChestButton");
    }

    RunReport Report(Outcome outcome) {
        m_Report.outcome = outcome;
        return m_Report;
    }

    Playtest& m_Game;
    std::unique_ptr<RunStyle> m_Style;
    Progress m_Progress;
    RunReport m_Report;
    std::optional<Outcome> m_Ending;
    std::size_t m_Turn = 0;
    /// Game seconds since the last action; it starts ready.
    float m_SinceAction = std::numeric_limits<float>::max();
};

}  // namespace

RunReport PlayRun(Playtest& game, std::optional<int> stopAtWave, Skill skill) {
    return Bot(game, skill).Play(stopAtWave, std::nullopt);
}

RunReport PlayRunFor(Playtest& game, float gameSeconds) {
    return Bot(game, Skill::Strong).Play(std::nullopt, gameSeconds);
}

}  // namespace brindlemar
