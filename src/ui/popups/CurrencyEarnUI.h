#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Label;

/// The info popup's content for a gain: the currency's icon, the amount and, for hero cards, whose they are.
class CurrencyEarnUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Sprite icon, int amount, Sprite subIcon = {});

private:
    Handle<Image> m_CurrencyIcon;
    Handle<Label> m_CurrencyText;
    Handle<Image> m_SubIcon;
};

}  // namespace brindlemar
