#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class FadeGroup;
class Label;
class PermaCardData;
class PermaCardFace;

/// A permanent card as it is revealed: its picture, its rarity and, where there is room, its name and what it does.
class PermaCardUnlockUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const PermaCardData& card);
    void SetAlpha(float alpha);

private:
    Handle<FadeGroup> m_Group;
    Handle<PermaCardFace> m_Face;
    Handle<Label> m_RarityText;
    Handle<Label> m_NameText;
    Handle<Label> m_DescText;
};

}  // namespace brindlemar
