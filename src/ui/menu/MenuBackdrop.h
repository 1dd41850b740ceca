#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;

/// Keeps the landscape behind the main menu in step with the age that the player has reached.
class MenuBackdrop : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnWake() override;
    void ShowAge(int worldIndex);

    Handle<Image> m_Image;
    /// One for each world, in their order.
    std::vector<Sprite> m_Landscapes;
};

}  // namespace brindlemar
