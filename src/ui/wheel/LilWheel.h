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
    Handle<Image> _image;
    Sprite _defaultSprite;
    Sprite _usedSprite;
    Handle<SceneObject> _tick;
};

}  // namespace brindlemar
