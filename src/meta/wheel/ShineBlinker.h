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
    Handle<Image> m_Image;
    float m_MinAlpha = 0.5f;
    float m_MaxAlpha = 0.75f;
    float m_Speed = 1;
};

}  // namespace brindlemar
