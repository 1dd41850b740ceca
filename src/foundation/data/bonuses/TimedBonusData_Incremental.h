#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Numbers.h"
#include "engine/render/Sprite.h"
#include "foundation/data/bonuses/TimedBonusData.h"

namespace brindlemar {

/// A benediction: a bonus that multiplies a stat by the value of its level.
class TimedBonusData_Incremental : public TimedBonusData {
public:
    struct Level {
        float m_Value = 1;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    int GetLevel() const;
    void SetLevel(int level) const;
    int GetLevelCount() const { return Count(m_Levels); }
    float GetValue(int level) const { return ClampedAt(m_Levels, level).m_Value; }
    std::string GetLocalizedDesc() const;

    Sprite m_Icon;
    Color m_ActiveColor;
    Color m_ButtonColor;

private:
    std::string m_DescLocKey;
    std::vector<Level> m_Levels;
};

}  // namespace brindlemar
