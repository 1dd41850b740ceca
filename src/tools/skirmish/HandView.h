#pragma once

#include "engine/render/Sprite.h"
#include "foundation/View.h"

namespace brindlemar {

class Box;
class Image;

/// A finger that follows the pointer, for screen recordings.
class HandView : public View<HandView> {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    Handle<Box> m_HandTr;
    Handle<Image> m_Hand;
    Sprite m_HandHoldSprite;
    Sprite m_HandReleaseSprite;
};

}  // namespace brindlemar
