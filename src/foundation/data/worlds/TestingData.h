#pragma once

#include <string>
#include <vector>

#include "engine/content/DataAsset.h"

namespace brindlemar {

class CardData;

/// A test set-up: the cards and pieces to give the run in progress.
class TestingData : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void Load() const;

private:
    std::vector<const CardData*> m_StartChoices;
    std::vector<std::string> m_StartBlocks;
};

}  // namespace brindlemar
