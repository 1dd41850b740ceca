#pragma once

#include "run/board/GridGPEntity.h"

namespace brindlemar {

class GridGPBlockerData;
class Image;
class Label;

enum class BlockerEffects { None, Shatter };

/// Stones that lock a group of cells until the player pays the price on their tag.
class GridGPBlocker : public GridGPEntity {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    void SetData(const GridGPEntityData* data) override;
    const GridGPBlockerData* GetData() const { return m_Data; }

    void SetRVLayout(bool byReward, int oldPrice);
    void RefreshPrice(const std::string& text, bool buyable);
    /// Opens its cells for good.
    void Buy(BlockerEffects effects);

private:
    Handle<SceneObject> m_RVContainer;
    Handle<SceneObject> m_OldPriceContainer;
    Handle<Label> m_OldPrice;
    Handle<Image> m_CurrencyIcon;
    Handle<Label> m_CurrencyPrice;
    const GridGPBlockerData* m_Data = nullptr;
};

}  // namespace brindlemar
