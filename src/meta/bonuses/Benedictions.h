#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/data/bonuses/TimedBonusData_Incremental.h"

namespace brindlemar {

class CombatUnit;

/// The blessings that strengthen every run, all at their highest level, with their menu button and their popup.
class Benedictions : public Component {
public:
    void Describe(Fields& fields) override;

    /// Only the button and the popup wait for the unlock.
    void CheckBenedictionsUnlock() const;
    void RegisterPopup() const;
    void Apply(CombatUnit& hero) const;
    /// What the blessings multiply that stat of the hero by in every run, for the screens to show.
    float GetHeroFactor(std::string_view stat) const;

private:
    void OnWake() override;
    void Unlock() const;
    void RefreshBenedictions() const;

    int m_UnlockBenedictionBattleIndex = 0;
    std::vector<const TimedBonusData_Incremental*> m_RawBenedictions;
    Color m_BenedictionNormalBackColor;
    Sprite m_BenedictionUnlockIcon;

    std::vector<TimedBonusData_Incremental> m_Benedictions;
};

}  // namespace brindlemar
