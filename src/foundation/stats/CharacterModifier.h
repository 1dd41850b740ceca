#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brindlemar {

class CombatUnit;

/// One upgrade track of a hero: what each of its levels does to the stats.
class CharacterModifier : public Component {
public:
    enum class DisplayFormat { MULTIPLIER, PERCENT };

    /// A stat at one level, and what the next level adds when there is one.
    struct DisplayStat {
        float m_Value = 0;
        bool m_HasOffset = false;
        float m_Offset = 0;
    };

    virtual bool HasStat(std::string_view key) const = 0;
    virtual DisplayStat GetStat(std::string_view key, int level) const = 0;
    virtual void Apply(CombatUnit& hero, int level) const = 0;

    std::string GetFormatedStat(std::string_view key, int level, DisplayFormat format) const;
    std::string GetFormatedStatWithOffset(std::string_view key, int level, DisplayFormat format) const;
};

}  // namespace brindlemar
