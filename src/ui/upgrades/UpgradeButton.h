#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Button;
class Image;
class Label;

/// Everything that an upgrade button shows.
struct UpgradeOffer {
    std::string price;
    std::string text;
    bool isInteractable = false;
    /// Strikes the price out.
    bool showsPriceBar = false;
    /// Granted through a reward request instead of being paid for.
    bool isByRV = false;
};

/// A button with a label over a price. It leaves the tap sound to whoever listens.
class UpgradeButton : public Component {
public:
    void Describe(Fields& fields) override;

    void SetOffer(const UpgradeOffer& offer);
    void SetText(std::string_view text, bool showPriceBar);
    void SetPriceIcon(Sprite icon);
    void SetPrice(std::string_view price);
    void SetInteractable(bool interactable, bool byRV);

    Event<> onButtonTap;

private:
    void OnButton() { onButtonTap.Raise(); }

    Handle<Button> m_Button;
    Handle<Image> m_Face;
    Handle<SceneObject> m_PriceBar;
    Handle<Label> m_Text;
    Handle<Image> m_PriceIcon;
    Handle<Label> m_PriceText;
    Handle<SceneObject> m_RVContainer;
    Sprite m_BuyableFace;
    Sprite m_RVFace;
};

}  // namespace brindlemar
