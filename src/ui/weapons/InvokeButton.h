#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Button;
class Image;
class Label;

/// Everything that a summon button shows.
struct InvokeOffer {
    /// When there is one, the button is locked and shows it in place of the price.
    std::optional<std::string> lockText = {};
    std::string price = {};
    bool isAllowed = false;
    bool hasNotif = false;
};

/// A summon button: a price or a lock, and a badge.
class InvokeButton : public Component {
public:
    void Describe(Fields& fields) override;

    void SetOffer(const InvokeOffer& offer);
    void SetLocked(bool locked, std::string_view text);
    void SetInteractable(bool interactable);
    void SetPrice(std::string_view price);
    void EnableNotif(bool enabled);
    void SetCurrencyIcon(Sprite icon);

private:
    Handle<Button> m_Button;
    Handle<SceneObject> m_LockedContainer;
    Handle<Label> m_LockedText;
    Handle<SceneObject> m_PriceContainer;
    Handle<Image> m_CurrencyIcon;
    Handle<Label> m_CurrencyPrice;
    Handle<SceneObject> m_NotifContainer;
};

}  // namespace brindlemar
