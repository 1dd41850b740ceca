#pragma once

#include <string>

namespace brindlemar {

class CardData;

/// A card taken during the run, and what it added to the hero at that moment.
struct PickedCard {
    std::string m_CardKey;
    const CardData* m_CardData = nullptr;
    float m_PowerInc = 0;
    int m_PowerPercent = 0;
    float m_TankinessInc = 0;
    int m_TankinessPercent = 0;
};

}  // namespace brindlemar
