#pragma once

#include "engine/content/Content.h"
#include "foundation/data/bonuses/TimedBonusData_Incremental.h"

namespace brindlemar {

/// The factor by which a blessing, which every run has, raises the damage of every weapon.
inline float DamageBlessing() {
    const auto all = Content::Current().LoadFolder<TimedBonusData_Incremental>("Benedictions");
    const TimedBonusData_Incremental& damage = **std::ranges::find(all, "DamageUp", &TimedBonusData_Incremental::m_Key);
    return damage.GetValue(damage.GetLevel());
}

}  // namespace brindlemar
