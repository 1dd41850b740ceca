#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;

/// One of the small wheels that count the day's spins.
class LilWheel : public Component {
public:
    void Describe(Fields& fields) override;
    void Set(bool isUsed);

private:
    Handle<Image> m_Image;
    Sprite m_DefaultSprite;
    Sprite m_UsedSprite;
    Handle<SceneObject> m_Tick;
};

}  // namespace brindlemar
