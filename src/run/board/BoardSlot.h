#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class SpriteRenderer;

/// A place where a piece can be put down, which lights up while it is the target of a drag.
class BoardSlot : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    void Highlight(bool highlight);

private:
    Handle<SpriteRenderer> m_Renderer;
    Color m_BaseColor;
};

}  // namespace brindlemar
