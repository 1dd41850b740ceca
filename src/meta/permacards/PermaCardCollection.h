#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brindlemar {

class PermaCardData;

/// How many draw tickets each weight is worth, the smallest being worth one.
std::vector<int> TicketsOf(const std::vector<float>& weights);

/// Every permanent card, in the order of the inventory, and the draws among them.
class PermaCardCollection : public Component {
public:
    void Describe(Fields& fields) override;

    void Load();
    const std::vector<const PermaCardData*>& Cards() const { return m_PermaCards; }
    int IndexOf(const PermaCardData& card) const;
    /// An unknown key is reported and gives null.
    const PermaCardData* Find(std::string_view key) const;

    /// Among the cards that can still take duplicates. Nothing is given, so one may come more than once.
    std::vector<const PermaCardData*> Draw(int count) const;

private:
    void InitProbaWeights();
    /// None when no card can take a duplicate.
    std::optional<int> PickPermaCardIndex() const;

    /// Both by rarity.
    std::vector<float> m_RarityWeights;
    std::vector<int> m_WeightCounts;
    std::vector<const PermaCardData*> m_PermaCards;
};

}  // namespace brindlemar
