#pragma once

#include "foundation/SingletonMB.h"
#include "foundation/data/bonuses/TimedBonusData.h"

namespace brindlemar {

class Benedictions;
class CombatUnit;
class SpeedBonus;

/// The front of the three bonuses that the player has for good: the game speed, the benedictions and the turning of
/// pieces. All are active from the start; progress only reveals their buttons.
class TimedBonusManager : public SingletonMB<TimedBonusManager> {
public:
    void Describe(Fields& fields) override;

    void OnSpeedButton();
    bool IsSpeedActive() const;

    void RegisterBenedictionPopup() const;
    void ApplyBenedictions(CombatUnit& hero) const;
    /// 1 for a stat that no blessing raises.
    float GetBenedictionFactor(std::string_view heroStat) const;

    bool IsRotationActive() const { return m_RotationBonus.IsActive(); }

private:
    void OnWake() override;
    void OnLevelLoaded();

    Handle<SpeedBonus> m_Speed;
    Handle<Benedictions> m_Benedictions;
    const TimedBonusData* m_RotationBonusData = nullptr;
    TimedBonusData m_RotationBonus;
};

}  // namespace brindlemar
