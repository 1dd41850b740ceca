/*
 * Holds the permanent cards and draws from them by weighted lottery. Load sorts the cards, and a
 * card's position then serves as its inventory index and as the number on its tickets. A draw
 * gives each eligible card as many tickets as its rarity is worth and picks one. Drawing changes
 * no card, so the caller has to hand the cards out.
 */
#include "meta/permacards/PermaCardCollection.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "foundation/data/permacards/PermaCardData.h"
#include "foundation/utility/ExtensionMethodsList.h"
#include "platform/Log.h"

namespace brindlemar {

std::vector<int> TicketsOf(const std::vector<float>& weights) {
    // Needs at least one weight, and each above 0, which Describe checks. Weights of 0.5, 0.25 and
    // 0.125 are multiplied by 8 and give 4, 2 and 1 tickets; other results are rounded to whole
    // tickets.
    const float smallest = std::ranges::min(weights);
    std::vector<int> tickets;
    for (const float weight : weights) tickets.push_back(RoundToInt(1 / smallest * weight));
    return tickets;
}

void PermaCardCollection::Describe(Fields& fields) {
    fields("rarityWeights", m_RarityWeights);
    fields.Check(
        "rarityWeights",
        m_RarityWeights.size() == kEnumNames<PermaCardData::CardRarity>.size() && std::ranges::min(m_RarityWeights) > 0,
        "needs a positive weight for each rarity");
}

void PermaCardCollection::Load() {
    m_PermaCards = Content::Current().LoadFolder<PermaCardData>("PermaCards");
    std::ranges::sort(m_PermaCards, {}, &PermaCardData::m_Order);
    InitProbaWeights();
}

int PermaCardCollection::IndexOf(const PermaCardData& card) const {
    // Compares addresses, so an equal copy is not found. A card outside the collection gives the
    // number of cards, which is not a valid index.
    return static_cast<int>(std::ranges::find(m_PermaCards, &card) - m_PermaCards.begin());
}

const PermaCardData* PermaCardCollection::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_PermaCards, key, &PermaCardData::m_Key);
    if (found != m_PermaCards.end()) return *found;
    Log::Error("Can't find permacard with key {}", key);
    return nullptr;
}

std::vector<const PermaCardData*> PermaCardCollection::Draw(int count) const {
    std::vector<const PermaCardData*> drawn;
    while (Count(drawn) < count) {
        const std::optional<int> index = PickPermaCardIndex();
        // Eligibility does not change between picks, so a draw returns either the full count or
        // nothing.
        if (!index) break;
        drawn.push_back(m_PermaCards[*index]);
    }
    return drawn;
}

void PermaCardCollection::InitProbaWeights() {
    m_WeightCounts = TicketsOf(m_RarityWeights);
}

std::optional<int> PermaCardCollection::PickPermaCardIndex() const {
    std::vector<int> tickets;
    for (int index = 0; index < Count(m_PermaCards); ++index) {
        const PermaCardData& card = *m_PermaCards[index];
        // Tickets go to cards, not to rarities. At 4 tickets for a common and 1 for a legendary,
        // two commons and one legendary make 9 tickets, and the legendary has a 1 in 9 chance.
        if (card.IsElligible())
            tickets.insert(tickets.end(), m_WeightCounts[static_cast<int>(card.m_CardRarity)], index);
    }
    if (tickets.empty()) return std::nullopt;
    ExtensionMethodsList::Shuffle(tickets);
    return Random::Pick(tickets);
}

}  // namespace brindlemar
