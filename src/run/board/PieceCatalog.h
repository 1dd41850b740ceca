#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace brindlemar {

class Fields;
class GridGPObject;
class GridGPObjectData;
class GridGPSetData;
class LevelData;

/// Knows every kind of piece, which of them the running level sells, and what they look like and sell for under
/// either rule set.
class PieceCatalog {
public:
    void Describe(Fields& fields);

    void ChooseSet(const LevelData& level);

    static const GridGPObjectData* Find(std::string_view key);
    const GridGPObjectData& FirstBuyable() const;
    const GridGPObjectData& DrawBuyable() const;
    /// Under the new rules, a piece of the level's set takes the colours of its place in it.
    void ApplySetColors(GridGPObject& piece) const;
    int GetSellingPrice(const GridGPObject& piece) const;

private:
    struct ObjectColor {
        void Describe(Fields& fields);

        Color m_ActiveColor;
        Color m_PassiveColor;
    };

    const GridGPObjectData* m_BuyableGridObject = nullptr;
    const GridGPSetData* m_NewGridDefaultSet = nullptr;
    std::vector<ObjectColor> m_NewGridObjectsColors;
    std::vector<int> m_NewGridObjectsSellingPrices;
    const GridGPSetData* m_SetInLevel = nullptr;
};

}  // namespace brindlemar
