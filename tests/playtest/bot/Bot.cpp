#include "playtest/bot/Bot.h"

#include "battle/units/CombatManager.h"
#include "battle/units/CombatUnit.h"
#include "engine/Time.h"
#include "playtest/Playtest.h"
#include "playtest/bot/BoardPlayer.h"
#include "playtest/bot/Buttons.h"
#include "playtest/bot/CardPicker.h"
#include "playtest/bot/Progress.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

constexpr float kReactionSeconds = 0.25f;
constexpr float kMenuFadeSeconds = 0.5f;
/// When nothing has moved on for this long, the bot is on a screen it does not know, and tries every button.
constexpr float kPuzzledSeconds = 30;

class Bot {
public:
    explicit Bot(Playtest& game) : m_Game(game), m_Board(game) {}

    RunReport Play(std::optional<int> stopAtWave) {
        while (true) {
            Watch();
            if (m_Ending && CurrentPhase() == GamePhase::PREPARATION) {
                m_Game.Wait(kMenuFadeSeconds);
                return Report(*m_Ending);
            }
            if (stopAtWave && CurrentPhase() == GamePhase::GAME && m_Report.wave >= *stopAtWave)
                return Report(Outcome::Stopped);
            const float idleSeconds = m_Progress.IdleSeconds();
            if (idleSeconds >= Progress::kStuckSeconds) return Report(Outcome::Stuck);

            const double before = Time::Exact();
            const bool isRunning = CurrentPhase() == GamePhase::GAME;
            if (idleSeconds >= kPuzzledSeconds && m_Turn % 2 == 0)
                Buttons(m_Game).TapInTurn(m_Turn / 2);
            else
                Act();
            ++m_Turn;
            m_Game.Wait(kReactionSeconds);
            if (isRunning) m_Report.gameSeconds += static_cast<float>(Time::Exact() - before);
        }
    }

private:
    void Watch() {
        const std::optional<GamePhase> phase = CurrentPhase();
        if (!phase || phase == GamePhase::PREPARATION) return;
        if (phase == GamePhase::SUCCESS) m_Ending = Outcome::Won;
        if (phase == GamePhase::FAILURE) m_Ending = Outcome::Lost;

        const GameManager& run = *GameManager::Instance();
        m_Report.timeline = run.GetTimelineIndex();
        m_Report.world = run.GetWorldIndex();
        m_Report.level = run.GetLevelIndex();
        m_Report.wave = run.GetWaveIndex() + 1;
        m_Report.waveCount = run.GetWaveCount();
        for (const int team : {kHeroTeam, kEnemyTeam}) {
            for (const CombatUnit* unit : CombatManager::Instance()->GetUnits(team))
                m_Report.met.emplace(unit->Type().name);
        }
    }

    /// Does the one most pressing thing, if there is any.
    bool Act() {
        const Buttons buttons(m_Game);
        if (buttons.Dismiss()) return true;
        if (CurrentPhase() != GamePhase::GAME)
            return buttons.Tap("PanelUI_Combat.OnPlayButton") || buttons.Tap("PreparationView.OnCombatButton");
        if (buttons.Has("CardUI.OnSelect")) return PickCard(m_Game);
        return m_Board.Act() || (!m_Board.IsSaving() && buttons.Tap("ProgressionView.OnBuyButton")) ||
               buttons.Tap("ProgressionView.OnChestButton");
    }

    RunReport Report(Outcome outcome) {
        m_Report.outcome = outcome;
        return m_Report;
    }

    Playtest& m_Game;
    BoardPlayer m_Board;
    Progress m_Progress;
    RunReport m_Report;
    std::optional<Outcome> m_Ending;
    std::size_t m_Turn = 0;
};

}  // namespace

RunReport PlayRun(Playtest& game, std::optional<int> stopAtWave) {
    return Bot(game).Play(stopAtWave);
}

}  // namespace brindlemar
