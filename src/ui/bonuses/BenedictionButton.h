#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;

/// The main menu's way to the benedictions, with a coloured spot for each.
class BenedictionButton : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSpotIcon(int index, Sprite icon);
    void SetSpotColor(int index, Color color);

private:
    struct BenedictionSpot {
        Handle<Image> m_Icon;
        Handle<Image> m_Back;

        void Describe(Fields& fields);
    };

    void OnButtonTap();

    std::vector<BenedictionSpot> m_Spots;
};

}  // namespace brindlemar
