#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Label;
class PulseAnimUI;

/// One counter of the currency bar. Its icon gives a little jump whenever the amount changes.
class CurrencyCounter : public Component {
public:
    void Describe(Fields& fields) override;

    void Enable(bool enabled);
    void SetIcon(Sprite icon);
    void Set(std::string_view text);
    /// Where the amount is, in fractions of the screen.
    Vec2 ScreenPos() const;
    /// Where the icon is, in fractions of the screen.
    Vec2 IconScreenPos() const;

private:
    Handle<Image> m_Image;
    Handle<Label> m_Text;
    Handle<PulseAnimUI> m_Jump;
};

}  // namespace brindlemar
