/*
 * Keeps the player's position in memory and in step with the save store. The worlds are loaded on
 * waking, and LoadSavedPosition needs them to check the saved indices and to make the balanced
 * copy of the current world. SaveWin and EnterNextAge write to the store; the latter then loads
 * the position again, so that both agree.
 */
#include "run/controller/Campaign.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/save/SaveManager.h"
#include "platform/Log.h"
#include "run/tutorial/TutoManager.h"

namespace brindlemar {
namespace {

/// Stores the mended index, since other features read the position from the save store.
int IntoRange(std::string_view name, int saved, int count, void (SaveManager::*store)(int)) {
    // Needs a count of at least 1, or the bounds would cross. A saved level 12 in a world of 10
    // levels becomes 9.
    const int index = std::clamp(saved, 0, count - 1);
    if (index != saved) {
        Log::Error("The saved {} {} does not exist; using {}", name, saved, index);
        std::invoke(store, *SaveManager::Instance(), index);
    }
    return index;
}

}  // namespace

void Campaign::Describe(Fields& fields) {
    fields("earlyWaveCounts", m_EarlyWaveCounts);
}

void Campaign::OnWake() {
    m_Worlds = WorldData::LoadAll();
}

void Campaign::LoadSavedPosition() {
    const SaveManager& save = *SaveManager::Instance();
    // Timelines have no list to run out of, so in practice this mends negative values.
    m_CurrentTimelineIndex = IntoRange("timeline", save.GetTimeline(), kIntMax, &SaveManager::SetTimeline);
    m_CurrentWorldIndex = IntoRange("world", save.GetWorld(), Count(m_Worlds), &SaveManager::SetWorld);
    m_CurrentWorld = m_Worlds[m_CurrentWorldIndex]->GetBalancedWorld(m_CurrentWorldIndex);
    // The level is checked against the balanced world, so the world has to be settled first.
    m_LastLevelIndex = IntoRange("level", save.GetLevel(), Count(m_CurrentWorld.m_Levels), &SaveManager::SetLevel);
    m_CurrentLevelIndex = m_LastLevelIndex;
}

void Campaign::SaveWin() const {
    if (m_CurrentLevelIndex != m_LastLevelIndex) return;
    if (HasIndex(m_CurrentWorld.m_Levels, m_CurrentLevelIndex + 1)) {
        if (m_CurrentLevelIndex == 0) TutoManager::TriggerFunnel(kOnboardingFunnel, "Finish_LVL1");
        if (m_CurrentLevelIndex == 1) TutoManager::TriggerFunnel(kOnboardingFunnel, "Finish_LVL2");
        SaveManager::Instance()->SetLevel(m_CurrentLevelIndex + 1);
    } else {
        // No next level exists to open, so the win is kept as a flag until EnterNextAge clears it.
        SaveManager::Instance()->SetLastLevelWon(true);
    }
}

void Campaign::EnterNextAge() {
    SaveManager& save = *SaveManager::Instance();
    if (IsLastAge()) {
        save.SetTimeline(SaturatingAdd(m_CurrentTimelineIndex, 1));
        save.SetWorld(0);
    } else {
        save.SetWorld(m_CurrentWorldIndex + 1);
        // The furthest world only ever rises here, so going back to world 0 in a new timeline does
        // not lower it.
        if (save.GetWorld() > save.GetMaxReachedWorld()) save.SetMaxReachedWorld(save.GetWorld());
    }
    save.SetLevel(0);
    save.SetLastLevelWon(false);
    LoadSavedPosition();
}

int Campaign::WorldCountOf(int timeline) const {
    const int count = ClampedAt(RemoteClasses::TimelineBalancing::GetConfig().worldCounts, timeline);
    // If the configuration says 3 while the player stands in world index 4 of 6, the result is 5,
    // which makes this the last age. The bounds hold because the current index was checked against
    // the same list.
    return std::clamp(count, m_CurrentWorldIndex + 1, Count(m_Worlds));
}

int Campaign::MaxWorldCount() const {
    int most = m_CurrentWorldIndex + 1;
    for (const int count : RemoteClasses::TimelineBalancing::GetConfig().worldCounts) most = std::max(most, count);
    return std::min(most, Count(m_Worlds));
}

int Campaign::ComputeWaveCount(int timeline, int world, int levelIndex, const LevelData& level) const {
    const bool isEarly = timeline == 0 && world == 0 && HasIndex(m_EarlyWaveCounts, levelIndex);
    // The authored waves are the upper limit: an early count of 3 for a level with 10 waves gives
    // 3, and a count of 12 gives 10.
    return isEarly ? std::min(m_EarlyWaveCounts[levelIndex], Count(level.m_Waves)) : Count(level.m_Waves);
}

int Campaign::WaveCountOf(int levelIndex) const {
    return ComputeWaveCount(m_CurrentTimelineIndex, m_CurrentWorldIndex, levelIndex,
                            m_CurrentWorld.m_Levels.at(levelIndex));
}

}  // namespace brindlemar
