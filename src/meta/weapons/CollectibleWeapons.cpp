/*
 * Supplies what both collectible modes need: the heading and lock of an age's group, the order of
 * the groups, and the reveal after a summon. A group is open when it belongs to the current world,
 * and otherwise its text says when or why it cannot be used.
 */
#include "meta/weapons/CollectibleWeapons.h"

#include <algorithm>

#include "engine/math/Numbers.h"
#include "engine/text/Strings.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/localization/Texts.h"
#include "foundation/remote/BalancingRecords.h"
#include "run/GameManager.h"
#include "ui/weapons/AgeGroupUI.h"
#include "ui/weapons/WeaponShardableUnlockView.h"

namespace brindlemar {
namespace {

/// The first timeline that reaches that world, or else the last one.
int GetTimelineUnlockIndex(int worldIndex) {
    const auto& worldCounts = RemoteClasses::TimelineBalancing::GetConfig().worldCounts;
    const auto found = std::ranges::find_if(worldCounts, [=](int count) { return count > worldIndex; });
    // With counts of 3, 5 and 7, world 4 gives timeline 1, as 5 is the first count above 4. World
    // 9 is found nowhere, so the index 3 is brought down to 2.
    return std::min(static_cast<int>(found - worldCounts.begin()), Count(worldCounts) - 1);
}

std::string LockText(int worldIndex) {
    const GameManager& game = *GameManager::Instance();
    const int firstTimeline = GetTimelineUnlockIndex(worldIndex);
    if (game.GetTimelineIndex() < firstTimeline) return Labelled("l_timeline", firstTimeline + 1);
    // The timeline is right but the age is still ahead, so the text names the age, counted from 1:
    // world 4 shows as 5.
    if (game.GetTimelineIndex() == firstTimeline && worldIndex > game.GetWorldIndex()) {
        return Labelled("l_age", worldIndex + 1);
    }
    // What remains is an age already passed, or one that an earlier timeline had opened.
    return ReplaceAll(GetTranslation("weaponShardable_notUsableInAge"), "{CurrentAge}",
                      GetTranslation(game.GetWorld().m_DefaultDisplayNameLocKey));
}

}  // namespace

void CollectibleWeapons::DescribeAge(AgeGroupUI& group, int worldIndex) {
    const GameManager& game = *GameManager::Instance();
    const WorldData& world = game.GetWorld(worldIndex);
    group.SetName(GetTranslation(world.m_DefaultDisplayNameLocKey));
    group.SetBanner(world.m_WeaponBannerSprite);
    group.SetColor(world.m_WeaponColor);
    const bool isLocked = worldIndex != game.GetWorldIndex();
    group.SetLocked(isLocked, isLocked ? LockText(worldIndex) : "");
}

int CollectibleWeapons::AgeAtPosition(int position) {
    const GameManager& game = *GameManager::Instance();
    // In world 2 of 5, positions 0 to 4 give worlds 2, 3, 4, 0 and 1.
    return (game.GetWorldIndex() + position) % Count(game.GetWorlds());
}

void CollectibleWeapons::Reveal(const RevealedWeapons& weapons, std::function<void()> onClosed) {
    WeaponShardableUnlockView& view = *WeaponShardableUnlockView::Instance();
    view.Show();
    // Cleared before playing, so that results of an earlier summon do not stay in the view.
    view.Clear();
    view.Play(weapons);
    m_RevealClosed = WeaponShardableUnlockView::onHide.Subscribe([this, onClosed] {
        // The hide event is shared by later reveals, so the subscription ends at the first hide
        // and the callback runs once for each reveal.
        m_RevealClosed.Cancel();
        onClosed();
    });
}

}  // namespace brindlemar
