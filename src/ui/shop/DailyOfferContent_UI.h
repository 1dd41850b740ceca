#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;

/// The picture of what an offer holds, and of the hero it is for.
class DailyOfferContent_UI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Sprite icon, float scale, Sprite subIcon);

private:
    Handle<Image> m_Icon;
    Handle<Image> m_SubIcon;
};

}  // namespace brindlemar
