/*
 * Shows a blocker's price tag and opens its cells. The board passes in the text, the buyable state
 * and the reward layout, while Buy unlocks the data, leaves the grid and destroys the object.
 * SetData must have supplied blocker data before SetRVLayout or Buy runs, since both read from it.
 */
#include "run/blockers/GridGPBlocker.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/grid/GridGPBlockerData.h"
#include "foundation/wallet/CurrencyManager.h"
#include "run/blockers/GridGPBlockerShard.h"
#include "run/board/GridGPBlock.h"
#include "run/board/GridManager.h"

namespace brindlemar {
namespace {

void ShatterAt(Vec3 position) {
    const GridManager& grid = *GridManager::Instance();
    // The effect is optional in the content, hence the test; the shard is spawned either way.
    if (const Template<SceneObject> effect = grid.GetBlockerShardFX()) effect.SpawnAt(position);
    GridGPBlockerShard& shard = *grid.PickBlockerShard().SpawnAt(position);
    shard.Object().SetAngle(Random::Range(0.f, 360.f));
    shard.Play();
}

}  // namespace

void GridGPBlocker::Describe(Fields& fields) {
    GridGPEntity::Describe(fields);
    fields("rvContainer", m_RVContainer);
    fields("oldPriceContainer", m_OldPriceContainer);
    fields("oldPrice", m_OldPrice);
    fields("currencyIcon", m_CurrencyIcon);
    fields("currencyPrice", m_CurrencyPrice);
}

void GridGPBlocker::OnWake() {
    GridGPEntity::OnWake();
    m_CurrencyIcon->SetSprite(CurrencyManager::Instance()->GetCurrencyIcon(GameCurrencyType::InLevel));
}

void GridGPBlocker::SetData(const GridGPEntityData* data) {
    m_Data = dynamic_cast<const GridGPBlockerData*>(data);
    // Data of another type leaves m_Data null and the colours as they were.
    if (m_Data) SetColors(m_Data->m_BuyableColor, m_Data->m_NonBuyableColor);
}

void GridGPBlocker::SetRVLayout(bool byReward, int oldPrice) {
    m_RVContainer->SetActive(byReward);
    m_OldPriceContainer->SetActive(byReward);
    if (byReward) m_OldPrice->SetText(std::to_string(oldPrice));
    // Only the first colour depends on the layout, so switching back from the reward layout
    // restores the buyable one.
    SetColors(byReward ? m_Data->m_RVColor : m_Data->m_BuyableColor, m_Data->m_NonBuyableColor);
}

void GridGPBlocker::RefreshPrice(const std::string& text, bool buyable) {
    m_CurrencyPrice->SetText(text);
    SetActive(buyable);
}

void GridGPBlocker::Buy(BlockerEffects effects) {
    m_Data->Unlock();
    Detach();
    if (effects == BlockerEffects::Shatter) {
        // One shard for each block at that block's own position, which has to be read before the
        // object is destroyed.
        for (const GridGPBlock* block : GetAllBlocks()) ShatterAt(block->Object().Position());
    }
    Object().Destroy();
}

}  // namespace brindlemar
