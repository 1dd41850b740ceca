/*
 * Writes the selected level, world, wallet state and feature switches into the combat panel and
 * its preview, and keeps no state of its own. FillCombatPanel chooses between the world container
 * and the evolve progress bar, then fills the world and level texts in either case.
 * FillCombatPreview touches only the preview camera, with the hero in slot 0 and the enemies
 * behind it. Level, world and timeline indices start at 0 in the game and are shown to the player
 * with 1 added.
 */
#include "run/controller/CombatPanelContent.h"

#include "engine/math/Numbers.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/data/worlds/EnemyData.h"
#include "foundation/data/worlds/EnviroData.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/localization/Texts.h"
#include "foundation/remote/BalancingRecords.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/wallet/CurrencyManager.h"
#include "foundation/wallet/CurrencyStr.h"
#include "meta/evolution/EvolutionTimeline.h"
#include "meta/heroes/CharacterManager.h"
#include "meta/preview/PreviewCamera.h"
#include "meta/upgrades/UpgradeManager.h"
#include "run/GameManager.h"
#include "ui/menu/PanelUI_Combat.h"

namespace brindlemar {
namespace {

// FillCombatPreview reads enemy kinds 0 to 2 of the world without looking at how many there are,
// so a world needs at least this many. They take preview slots 1 to 3.
constexpr int kPreviewEnemyCount = 3;

void FillEvolveProgress(PanelUI_Combat& panel, const GameManager& game) {
    const int tokens = CurrencyManager::Instance()->GetCurrency(GameCurrencyType::EvolveToken);
    const int price = UpgradeManager::Instance()->GetEvolvePrice();
    const WorldData& world = game.GetWorld();
    panel.SetProgressBarTimelineText(Labelled("l_timeline", game.GetTimelineIndex() + 1));
    panel.SetProgressBarAge(world.m_DisplayIcon, world.GetLocalizedDisplayName(game.GetTimelineIndex()));
    panel.SetNextProgressBarAge(UpgradeManager::Instance()->GetNextAgeIcon(), kUnknownAgeName);
    // A price of zero or less shows a full bar and avoids a division by zero. The cast keeps the
    // fraction: 30 tokens towards a price of 120 fill 0.25 of the bar, where integer division
    // would give 0.
    panel.SetProgressBarFill(price > 0 ? static_cast<float>(tokens) / price : 1,
                             CurrencyStr::Format(tokens) + "/" + CurrencyStr::Format(price));
    panel.EnableEvolveButton(tokens >= price);
    panel.SetEvolveTokenReward(CurrencyStr::Format(game.GetEvolveTokenReward(true)));
}

void FillWorld(PanelUI_Combat& panel, const GameManager& game) {
    const bool isRetake = RemoteClasses::MainMenuRetake::GetConfig().enableSystem;
    const std::string name = game.GetWorld().GetLocalizedDisplayName(game.GetTimelineIndex());
    // With the system on, the level number joins the world's name, so level index 2 adds " - 3".
    // The timeline and the age then go on two lines instead of one.
    panel.SetWorldText(isRetake ? fmt::format("{} - {}", name, game.GetLevelIndex() + 1) : name);
    panel.SetTimelineText(Labelled("l_timeline", game.GetTimelineIndex() + 1) + (isRetake ? "<br>" : " - ") +
                          Labelled("l_age", game.GetWorldIndex() + 1));
}

void FillLevel(PanelUI_Combat& panel, const GameManager& game) {
    const int index = game.GetLevelIndex();
    // Levels below the last level index count as completed, and the same flag opens the next
    // button. With a last index of 3, levels 0 to 2 can be stepped forward from, while level 3
    // offers only the way back.
    const bool isCompleted = index < game.GetLastLevelIndex();
    panel.EnableCompletedContainer(isCompleted);
    panel.SetLevel(Labelled("l_level", index + 1));
    panel.SetLevelIcon(game.GetLevel().m_Enviro->m_EnviroPreview);
    panel.EnablePrevLevelButton(index > 0);
    panel.EnableNextLevelButton(isCompleted);
    panel.EnableSCRewardContainer(true);
    panel.SetSCReward(CurrencyStr::Format(game.GetLevel().m_SCReward));
}

}  // namespace

void FillCombatPanel(PanelUI_Combat& panel, const GameManager& game) {
    const bool usesTokens = RemoteClasses::EvolveCurrency::GetConfig().enableSystem;
    panel.EnableWorldContainer(!usesTokens);
    panel.EnableProgressBarContainer(usesTokens);
    panel.EnableEvolveTokenRewardContainer(usesTokens);
    if (usesTokens) FillEvolveProgress(panel, game);
    FillWorld(panel, game);
    FillLevel(panel, game);
}

void FillCombatPreview(const GameManager& game) {
    PreviewCamera& preview = *PreviewCamera::Instance();
    const CharacterData& hero = CharacterManager::Instance()->GetSelectedCharacter();
    preview.SetModel(0, ClampedAt(hero.m_ModelPrefabs, game.GetWorldIndex()));
    for (int kind = 0; kind < kPreviewEnemyCount; ++kind) {
        const auto& models = game.GetWorld().m_Enemies.at(kind)->m_ModelPrefabs;
        // The level index wraps round each enemy's own list of models: with two models, levels 0,
        // 1, 2 and 3 show models 0, 1, 0 and 1. The list must not be empty, since the remainder by
        // zero is undefined.
        preview.SetModel(kind + 1, models[game.GetLevelIndex() % Count(models)]);
    }
}

}  // namespace brindlemar
