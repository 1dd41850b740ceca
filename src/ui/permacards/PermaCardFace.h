#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class PermaCardData;

/// The picture of a permanent card, in the dress of its rarity, wherever one is shown.
class PermaCardFace : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const PermaCardData& card);

private:
    Handle<Image> m_Icon;
    Handle<SceneObject> m_SubIconContainer;
    Handle<Image> m_SubIcon;
    Handle<Image> m_Background;
    /// By rarity, the objects that only it shows.
    std::vector<std::vector<Handle<SceneObject>>> m_RarityUIs;
};

}  // namespace brindlemar
