#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsClient.h"
#include "services/analytics/AnalyticsParameters.h"

namespace brindlemar {

/// A place in the progression, counted from 0.
struct TrackedPosition {
    int timeline = 0;
    int world = 0;
    int level = 0;
    int furthestLevel = 0;
};

/// The hero as the run began, and how many heroes the player had then.
struct TrackedHero {
    int m_TrackingCharaCount = 0;
    std::string m_TrackingCharaKey;
    /// From 1.
    int m_TrackingCharaLevel = 0;
};

/// A card picked during the run, and what it gained the hero in whole percent.
struct TrackedCard {
    std::string key;
    int power = 0;
    int tankiness = 0;
};

/// Reports one run: the level to the analytics client, and each wave as a "game" to the game services.
class RunAnalytics : public Component {
public:
    /// What goes with the events sent from the main menu.
    static void SetMenuContext(const TrackedPosition& position, int attemptCount);

    void StartLevel(const TrackedPosition& position, std::string profileName);
    void SetHero(TrackedHero hero) { m_Hero = std::move(hero); }
    void SetRunContext(int attemptCount) const;

    void StartWave(int waveIndex, int waveCount) const;
    /// The picked cards go with the wave that ends the run.
    void FinishWave(int waveIndex, TrackingGameEndReason reason, const std::vector<TrackedCard>& cards = {}) const;
    void FinishLevel(bool isWon) const;

private:
    bool IsReplay() const { return m_Position.level != m_Position.furthestLevel; }
    std::string LevelNumber() const { return std::to_string(m_Position.level + 1); }
    std::string PositionText() const;
    std::string Mode() const { return IsReplay() ? "main_gameplay_replay" : "main_gameplay"; }
    void SendLevelEvent(ProgressionStatus status) const;
    void SendWaveEvent(ProgressionStatus status, int waveIndex) const;

    TrackedPosition m_Position;
    std::string m_ProfileName;
    TrackedHero m_Hero;
};

}  // namespace brindlemar
