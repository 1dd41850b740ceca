/*
 * Fills the timeline popup and moves its scroll position and bar together. Browsing and the evolve
 * animation start from the same freshly built popup, and differ in whether the player may scroll
 * and close it. The animation runs as a routine: it waits, travels from the current age to the
 * next node, reveals that node and then hands control to the player.
 */
#include "meta/evolution/EvolutionTimeline.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/localization/Texts.h"
#include "foundation/sound/SoundManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "run/GameManager.h"
#include "ui/evolution/EvolutionTimelinePopup.h"

namespace brindlemar {
namespace {

EvolutionTimelinePopup& Popup() {
    return *EvolutionTimelinePopup::Instance();
}

// The scroll and the bar take the same age and progress, so the bar's end stays in step with the
// view. Progress is the share of the way from this age to the next.
void MoveTo(int age, float progress) {
    Popup().SetScrollValue(age, progress);
    Popup().SetBarFill(age, progress);
}

void LetPlayerBrowse(bool allowed) {
    Popup().SetScrollable(allowed);
    Popup().EnableCloseButton(allowed);
}

/// One node for each age, and a last one for the next timeline.
void InitEvolutionTimelinePopup() {
    // Clears the popup first, so opening it again doesn't add a second set of nodes.
    const GameManager& game = *GameManager::Instance();
    const int timeline = game.GetTimelineIndex();
    const int ageCount = game.GetTimelineMaxWorldCount();
    EvolutionTimelinePopup& popup = Popup();
    popup.Clear();
    popup.SetTimelineText(Labelled("l_timeline", timeline + 1));
    // The bound is inclusive to make room for the timeline node: with 5 ages the nodes run from 0
    // to 5, and node 5 takes the timeline icon.
    for (int age = 0; age <= ageCount; ++age) {
        const WorldData& world = game.GetWorld(age);
        // The current age counts as reached. Nodes after it keep the unknown name, though their
        // icons are shown.
        const bool isLocked = age > game.GetWorldIndex();
        popup.RegisterAge(isLocked);
        popup.SetAgeIcon(age,
                         age < ageCount ? world.m_DisplayIcon : UpgradeManager::Instance()->GetTimelineIcon(timeline));
        popup.SetAgeTitle(age, isLocked ? std::string(kUnknownAgeName) : world.GetLocalizedDisplayName(timeline));
    }
    MoveTo(game.GetWorldIndex(), 0);
}

// On the last age the next node stands for a timeline. The label counts from one and the next is
// one further, hence 2: at index 0 the player is in timeline 1 and the title reads 2.
std::string NextTitle(const GameManager& game) {
    if (game.IsLastAge()) return Labelled("l_timeline", SaturatingAdd(game.GetTimelineIndex(), 2));
    return game.GetWorld(game.GetWorldIndex() + 1).GetLocalizedDisplayName(game.GetTimelineIndex());
}

}  // namespace

void EvolutionTimeline::Describe(Fields& fields) {
    fields("evolveAnimStartDelay", m_EvolveAnimStartDelay);
    fields("evolveAnimDuration", m_EvolveAnimDuration);
    fields("evolveAnimCurve", m_EvolveAnimCurve);
}

void EvolutionTimeline::Browse() const {
    InitEvolutionTimelinePopup();
    LetPlayerBrowse(true);
    Popup().Show();
}

// The popup is built and locked before the routine starts, so the player can't scroll or close it
// during the journey.
void EvolutionTimeline::PlayEvolveAnim() {
    InitEvolutionTimelinePopup();
    LetPlayerBrowse(false);
    Run(Travel());
}

Routine EvolutionTimeline::Travel() {
    // The start and the title are taken before the first wait and kept, so the animation still
    // ends at the right node if the game's position moves meanwhile.
    const int from = GameManager::Instance()->GetWorldIndex();
    const std::string nextTitle = NextTitle(*GameManager::Instance());
    Popup().Show();
    co_await RealSeconds(m_EvolveAnimStartDelay);
    co_await OverRealTime(m_EvolveAnimDuration, [this, from](float t) { MoveTo(from, m_EvolveAnimCurve.Evaluate(t)); });

    // The node was built with the unknown name, so the real title has to be in place before the
    // reveal plays.
    Popup().SetAgeTitle(from + 1, nextTitle);
    PlaySFX("Evolve");
    Popup().PlayAgeRevealAnim(from + 1);
    // Undoes the lock set by PlayEvolveAnim.
    LetPlayerBrowse(true);
}

}  // namespace brindlemar
