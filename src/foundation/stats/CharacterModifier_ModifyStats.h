#pragma once

#include "foundation/stats/CharacterModifier.h"
#include "foundation/stats/GameStat.h"

namespace brindlemar {

/// A track that lists each stat's value level by level. The last value holds for any later level.
class CharacterModifier_ModifyStats : public CharacterModifier {
public:
    struct Modifier {
        std::string m_StatKey;
        bool m_IsGlobal = false;
        ModifierType m_ModifierType = ModifierType::OFFSET;
        std::vector<float> m_Values;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    bool HasStat(std::string_view key) const override { return Find(key) != nullptr; }
    DisplayStat GetStat(std::string_view key, int level) const override;
    void Apply(CombatUnit& hero, int level) const override;

private:
    const Modifier* Find(std::string_view key) const;

    std::vector<Modifier> m_Modifiers;
};

}  // namespace brindlemar
