#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Label;
class PermaCardData;
class PermaCardFace;
class PulseAnimUI;

/// A permanent card that the player owns, with its level and its duplicates. A tap opens its popup.
class PermaCardUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const PermaCardData& card);
    const PermaCardData* GetData() const { return m_PermaCardData; }
    void Refresh();
    void PlayPulse();
    void SetHighlighted(bool isHighlighted);

private:
    void OnButtonTap();

    Handle<PermaCardFace> m_Face;
    Handle<Label> m_LevelText;
    Handle<Label> m_ShardText;
    Handle<Image> m_ShardFill;
    Color m_ShardBarNormalColor;
    Color m_ShardBarUpgradableColor;
    Color m_ShardBarMaxColor;
    Handle<SceneObject> m_ShardUpgradeGo;
    Handle<SceneObject> m_HighlightContainer;
    Handle<PulseAnimUI> m_PulseAnimUI;

    const PermaCardData* m_PermaCardData = nullptr;
};

}  // namespace brindlemar
