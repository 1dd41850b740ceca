#pragma once

#include "foundation/remote/RemoteRecord.h"

namespace brindlemar::RemoteClasses {

/// Hero skills, with their tokens and the daily quests that pay them.
struct CharacterSkills : RemoteRecord<CharacterSkills> {
    bool enableSystem = Value("enableSystem", true);
};

/// Variant 1 opens one blocker of the first board from the start.
struct Onboarding : RemoteRecord<Onboarding> {
    int variantIndex = Value("variantIndex", 0);
};

/// The blessings and their button in the main menu.
struct BenedictionSystem : RemoteRecord<BenedictionSystem> {
    bool enableSystem = Value("enableSystem", true);
    bool loseStreakPopup = Value("loseStreakPopup", false);
    int loseStreakCount = Value("loseStreakCount", 3);
};

/// The daily wheel.
struct WheelOfFortune : RemoteRecord<WheelOfFortune> {
    bool enableSystem = Value("enableSystem", false);
};

/// The game-speed button and which speeds it offers.
struct SpeedSystem : RemoteRecord<SpeedSystem> {
    bool enableSystem = Value("enableSystem", true);
    int variantIndex = Value("variantIndex", 1);
};

/// How often a fallen hero is offered a revive.
struct ReviveConditions : RemoteRecord<ReviveConditions> {
    int maxReviveCountByRun = Value("maxReviveCountByRun", 1);
};

/// In which waves, and how often, the bonus piece is offered. A bound of -1 is none.
struct BonusBlockConditions : RemoteRecord<BonusBlockConditions> {
    int minBonusBlockWaveIndex = Value("minBonusBlockWaveIndex", 2);
    int maxBonusBlockWaveIndex = Value("maxBonusBlockWaveIndex", -1);
    int maxBonusBlockCountByRun = Value("maxBonusBlockCountByRun", 1);

    void CheckRules(RemoteFields& fields) const {
        if (minBonusBlockWaveIndex == -1 || maxBonusBlockWaveIndex == -1) return;
        fields.CheckOrder("minBonusBlockWaveIndex", minBonusBlockWaveIndex, "maxBonusBlockWaveIndex",
                          maxBonusBlockWaveIndex);
    }
};

/// The boost offered on a level's reward. Below 1, taking it would cost the player some of the reward.
struct EndRewardConditions : RemoteRecord<EndRewardConditions> {
    float endRewardMultiplier = Value("endRewardMultiplier", 1.5f, {.min = 1});
};

/// The second layout of the main menu's combat panel.
struct MainMenuRetake : RemoteRecord<MainMenuRetake> {
    bool enableSystem = Value("enableSystem", false);
};

/// A boss as the last wave of every level but the very first.
struct BossFights : RemoteRecord<BossFights> {
    bool enableSystem = Value("enableSystem", false);
    float regenLifeFactor = Value("regenLifeFactor", 0.033f, kNotNegative);

    /// What would make a figure that the game derives from these values unusable, if anything.
    std::optional<std::string> FigureProblem() const;
};

/// The board's second rule set, in which pieces come from the level's sets and merge by level.
struct NewGridSystem : RemoteRecord<NewGridSystem> {
    bool enableSystem = Value("enableSystem", false);
    bool useSlotSetup = Value("useSlotSetup", false);
    bool useBlockerSetup = Value("useBlockerSetup", false);
    int shapeSetIndex = Value("shapeSetIndex", 0, {.min = 0});
};

/// Turning pieces in the drop slots.
struct RotationSystem : RemoteRecord<RotationSystem> {
    bool enableSystem = Value("enableSystem", false);
};

/// Connector signs on pieces and weapon slots, and the link effect of the bullet flow.
struct GridSignsAndFeedbacks : RemoteRecord<GridSignsAndFeedbacks> {
    bool enableSystem = Value("enableSystem", false);
};

}  // namespace brindlemar::RemoteClasses
