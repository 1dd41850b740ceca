#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class PermaCardData;
class PermaCardUI;

/// A place for one permanent card, with a look of its own while it is empty.
class PermaCardSlotUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the place of the card that was there.
    PermaCardUI& SetData(Template<PermaCardUI> prefab, const PermaCardData& card);
    void ClearData();
    void RefreshData();
    void EnableEmptyImage(bool enabled);
    void SetCardHighlighted(bool isHighlighted);

private:
    Handle<SceneObject> m_CardContainer;
    Handle<SceneObject> m_EmptyImage;

    Handle<PermaCardUI> m_PermaCardUI;
};

}  // namespace brindlemar
