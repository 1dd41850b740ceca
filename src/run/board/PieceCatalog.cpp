/*
 * Holds the configured prices, colours and piece sets, and answers what the level sells. ChooseSet
 * has to run before the buyable and colour queries, because they read the set it stores. While no
 * set is stored, they fall back to the single buyable piece and leave colours alone.
 */
#include "run/board/PieceCatalog.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "foundation/data/grid/GridGPObjectData.h"
#include "foundation/data/grid/GridGPSetData.h"
#include "foundation/data/worlds/LevelData.h"
#include "foundation/remote/FeatureRecords.h"
#include "run/board/MergeRules.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {

void PieceCatalog::ObjectColor::Describe(Fields& fields) {
    fields("activeColor", m_ActiveColor);
    fields("passiveColor", m_PassiveColor);
}

void PieceCatalog::Describe(Fields& fields) {
    fields("buyableGridObject", m_BuyableGridObject);
    fields("newGridDefaultSet", m_NewGridDefaultSet);
    fields("newGridObjectsColors", m_NewGridObjectsColors);
    // ApplySetColors and GetSellingPrice index these two lists with a clamped position, which
    // needs at least one entry.
    fields.Check("newGridObjectsColors", !m_NewGridObjectsColors.empty(), "needs an entry");
    fields("newGridObjectsSellingPrices", m_NewGridObjectsSellingPrices);
    fields.Check("newGridObjectsSellingPrices", !m_NewGridObjectsSellingPrices.empty(), "needs an entry");
}

void PieceCatalog::ChooseSet(const LevelData& level) {
    if (!UsesNewGridRules()) return;
    const int index = RemoteClasses::NewGridSystem::GetConfig().shapeSetIndex;
    // An index outside the level's list selects the default set: with two sets, index 1 takes the
    // second and index 2 the default.
    m_SetInLevel = HasIndex(level.m_GridSets, index) ? level.m_GridSets[index] : m_NewGridDefaultSet;
}

const GridGPObjectData* PieceCatalog::Find(std::string_view key) {
    const auto all = Content::Current().LoadFolder<GridGPObjectData>("Grid");
    const auto found = std::ranges::find(all, key, &GridGPObjectData::m_Key);
    // An unknown key gives null, so callers have to check the result.
    return found == all.end() ? nullptr : *found;
}

const GridGPObjectData& PieceCatalog::FirstBuyable() const {
    return m_SetInLevel ? *m_SetInLevel->m_Objects.front() : *m_BuyableGridObject;
}

const GridGPObjectData& PieceCatalog::DrawBuyable() const {
    return m_SetInLevel ? *Random::Pick(m_SetInLevel->m_Objects) : *m_BuyableGridObject;
}

void PieceCatalog::ApplySetColors(GridGPObject& piece) const {
    if (!m_SetInLevel) return;
    const auto& set = m_SetInLevel->m_Objects;
    const auto found = std::ranges::find(set, piece.GetData());
    if (found == set.end()) return;
    // The position in the set picks the colours. A set longer than the colour list reuses the last
    // entry: with three colours, the fifth piece (index 4) takes the third.
    const ObjectColor& colors = ClampedAt(m_NewGridObjectsColors, static_cast<int>(found - set.begin()));
    piece.SetColors(colors.m_ActiveColor, colors.m_PassiveColor);
}

int PieceCatalog::GetSellingPrice(const GridGPObject& piece) const {
    const int level = piece.GetMergeLevel();
    // Pieces without a merge level keep the price from their own data, even under the new rules.
    if (!UsesNewGridRules() || level == GridGPObject::kNoMergeLevel) return piece.GetData()->m_SellingPrice;
    return ClampedAt(m_NewGridObjectsSellingPrices, level);
}

}  // namespace brindlemar
