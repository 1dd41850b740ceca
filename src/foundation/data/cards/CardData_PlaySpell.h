#pragma once

#include "engine/math/Vector.h"
#include "foundation/data/cards/CardData.h"
#include "foundation/stats/FeatureEnabler.h"

namespace brindlemar {

/// A card that plays one of the run's spells.
class CardData_PlaySpell : public CardData {
public:
    struct SpellParameter : FeatureEnabler::FeatureParameter {
        /// The run works the value out from the authored one.
        bool m_IsExternalValue = false;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    bool IsElligible() const override;
    void Select(bool isResuming) const override;

    std::string m_SpellKey;
    std::vector<SpellParameter> m_Parameters;
    /// The lowest and the highest life fraction at which the card is offered.
    std::optional<Vec2> m_LifePercentRange;

private:
    std::string FillPlaceholders(std::string text) const override;
    float ValueOf(const SpellParameter& parameter) const;
};

}  // namespace brindlemar
