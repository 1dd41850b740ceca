#pragma once

#include "foundation/SingletonMB.h"

namespace brindlemar {

class GridGPObject;
class TutoStep;
class TutoStep_DragAndDrop;
class TutoStep_EquipWeaponShardable;
class TutoStep_Evolution;
class TutoStep_Intro;
class TutoStep_Merge;
class TutoStep_MergeTwo;
class TutoStep_UnlockBlocker;
class TutoStep_Upgrade;
class WeaponShardableData;

inline constexpr std::string_view kOnboardingFunnel = "Onboarding";

/// Decides when each step of the tutorial starts, one at a time. Five steps teach the first run; the others open
/// screens of the main menu once those are worth a visit.
class TutoManager : public SingletonMB<TutoManager> {
public:
    void Describe(Fields& fields) override;

    /// Whether the first run's tutorial is over.
    static bool IsTutoDone();
    /// Sends each step once for each player.
    static void TriggerFunnel(std::string_view funnel, std::string_view step);
    /// False when the player has had that lesson already.
    bool TriggerEquipWeaponShardableTuto(const WeaponShardableData& weapon);

private:
    void OnWake() override;
    void TriggerTutoStep(TutoStep& step);
    void OnTutoStepDone(TutoStep* step);

    void FollowFirstRun();
    Routine PlayIntroSoon();
    void OnSilverChanged();
    Routine PlayBuyingStepWhenPossible();
    void PlayBuyingStep();
    void OnObjectMerged(GridGPObject* dragged, GridGPObject* target, GridGPObject* result);

    Routine PlayMenuStepAfterPopups();
    void PlayMenuStep();

    Handle<TutoStep_Intro> m_Intro;
    Handle<TutoStep_DragAndDrop> m_DragAndDrop;
    Handle<TutoStep_Merge> m_Merge;
    Handle<TutoStep_UnlockBlocker> m_UnlockBlocker;
    Handle<TutoStep_MergeTwo> m_MergeTwo;
    Handle<TutoStep_Upgrade> m_Upgrade;
    Handle<TutoStep_EquipWeaponShardable> m_EquipWeaponShardable;
    Handle<TutoStep_Evolution> m_Evolution;
    int m_UpgradeLevelThreshold = 0;
    int m_EvolutionLevelThreshold = 0;

    bool m_IsPlayingTuto = false;
    Subscription m_StepEnd;
    std::vector<Subscription> m_UntilTutoDone;
    RoutineHandle m_BuyingStepWait;
};

}  // namespace brindlemar
