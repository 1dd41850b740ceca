#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Label;

/// One step of the shop's ladder: claimed, next in line, or still to come.
class EvolutiveHCSlot_UI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int amount, Sprite icon);
    void SetHighlighted(bool highlighted);
    void SetClaimed(bool claimed);
    void EnableNotif(bool enabled);

private:
    Handle<Image> m_Icon;
    Handle<Label> m_HCRewardText;
    Handle<SceneObject> m_HighlightedContainer;
    Handle<SceneObject> m_ClaimedContainer;
    Handle<SceneObject> m_NotifContainer;
};

}  // namespace brindlemar
