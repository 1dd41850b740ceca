#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Label;

/// The badge that flies from where a currency was earned to its counter.
class CurrencyLine : public Component {
public:
    void Describe(Fields& fields) override;

    void SetIcon(Sprite icon);
    void EnableCount(bool enabled);
    /// Written as the counters write it, so that the badge reads as what it adds to one.
    void SetCount(int amount);
    void SetColor(Color color);

private:
    Handle<Image> m_Icon;
    Handle<Label> m_CountText;
};

}  // namespace brindlemar
