#pragma once

#include "foundation/data/cards/CardData.h"
#include "foundation/stats/StatEffects.h"

namespace brindlemar {

/// A card that changes the hero's stats and features for the rest of the run.
class CardData_ModifyStats : public CardData {
public:
    void Describe(Fields& fields) override;
    void Select(bool isResuming) const override;

    StatEffects m_Effects;
    bool m_CreateUpgradeFX = false;

private:
    std::string FillPlaceholders(std::string text) const override { return m_Effects.FormatStats(std::move(text)); }
};

}  // namespace brindlemar
