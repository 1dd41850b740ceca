#pragma once

#include "foundation/remote/BalancingRecords.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/remote/WeaponRecords.h"

namespace brindlemar::RemoteClasses {

template <class... Records>
struct RecordList {
    /// What the remote configuration may name; a record by any other name is a mistake in the file.
    static std::vector<std::string_view> Names() { return {kTypeName<Records>...}; }
    static void ReadAll() { (Records::GetConfig(), ...); }
};

/// Every record that the remote configuration can change.
using AllRecords =
    RecordList<CharacterSkills, Onboarding, BenedictionSystem, WheelOfFortune, SpeedSystem, ReviveConditions,
               BonusBlockConditions, EndRewardConditions, MainMenuRetake, BossFights, NewGridSystem, RotationSystem,
               GridSignsAndFeedbacks, GeneralBalancing, EnemyBalancing, TimelineBalancing, LifeBalancing, CardCurrency,
               EvolveCurrency, WeaponBalancing, WeaponShardable, WeaponVariant>;

}  // namespace brindlemar::RemoteClasses
