#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/data/bonuses/TimedBonusData.h"

namespace brindlemar {

/// The game speed that the player has chosen, which every run starts at, and its button.
class SpeedBonus : public Component {
public:
    /// The numbers are saved.
    enum class SpeedMode { NORMAL, SLOW, FAST };

    void Describe(Fields& fields) override;

    bool IsActive() const { return m_SpeedTimedBonus.IsActive(); }
    void CheckSpeedUnlock() const;
    void CycleSpeedMode();

private:
    void OnWake() override;
    void ChangeSpeedMode(SpeedMode mode);
    void RefreshSpeedBonus() const;

    int m_UnlockSpeedBonusBattleIndex = 0;
    const TimedBonusData* m_SpeedTimedBonusData = nullptr;
    Color m_ActiveSpeedBackColor;
    Sprite m_NormalSpeedIcon;
    Sprite m_SlowSpeedIcon;
    Sprite m_FastSpeedIcon;

    bool m_IsPlaying = false;
    int m_SpeedVariantIndex = 0;
    TimedBonusData m_SpeedTimedBonus;
    SpeedMode m_SpeedMode = SpeedMode::NORMAL;
};

}  // namespace brindlemar
