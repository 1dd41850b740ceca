#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class Image;

/// Makes a glow waver like a flame.
class ShineBlinker : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Handle<Image> _image;
    float _minAlpha = 0.5f;
    float _maxAlpha = 0.75f;
    float _speed = 1;
};

}  // namespace brindlemar
