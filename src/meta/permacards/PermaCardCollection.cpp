#include "meta/permacards/PermaCardCollection.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "foundation/data/permacards/PermaCardData.h"
#include "foundation/utility/ExtensionMethodsList.h"
#include "platform/Log.h"

namespace brindlemar {

std::vector<int> TicketsOf(const std::vector<float>& weights) {
    const float smallest = std::ranges::min(weights);
    std::vector<int> tickets;
    for (const float weight : weights) tickets.push_back(RoundToInt(1 / smallest * weight));
    return tickets;
}

void PermaCardCollection::Describe(Fields& fields) {
    fields("rarityWeights", m_RarityWeights);
    fields.Check("rarityWeights",
                 m_RarityWeights.size() == kEnumNames<CardRarity>.size() && std::ranges::min(m_RarityWeights) > 0,
                 "needs a positive weight for each rarity");
}

void PermaCardCollection::Load() {
    m_PermaCards = Content::Current().LoadFolder<PermaCardData>("PermaCards");
    std::ranges::sort(m_PermaCards, {}, &PermaCardData::m_Order);
}

int PermaCardCollection::IndexOf(const PermaCardData& card) const {
    return static_cast<int>(std::ranges::find(m_PermaCards, &card) - m_PermaCards.begin());
}

const PermaCardData* PermaCardCollection::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_PermaCards, key, &PermaCardData::m_Key);
    if (found != m_PermaCards.end()) return *found;
    Log::Error("Can't find permacard with key {}", key);
    return nullptr;
}

std::vector<const PermaCardData*> PermaCardCollection::Draw(int count) const {
    const std::vector<int> ticketsByRarity = TicketsOf(m_RarityWeights);
    std::vector<const PermaCardData*> tickets, drawn;
    for (const PermaCardData* card : m_PermaCards) {
        if (card->IsElligible())
            tickets.insert(tickets.end(), ticketsByRarity[static_cast<int>(card->m_CardRarity)], card);
    }
    while (!tickets.empty() && Count(drawn) < count) {
        ExtensionMethodsList::Shuffle(tickets);
        drawn.push_back(Random::Pick(tickets));
    }
    return drawn;
}

}  // namespace brindlemar
