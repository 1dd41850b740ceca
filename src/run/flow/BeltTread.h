#pragma once

#include "engine/render/SpriteRenderer.h"

namespace brindlemar {

/// The pattern on a stretch of conveyor, which runs to the right in game time.
class BeltTread : public SpriteRenderer {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    /// In tiles a second.
    float m_Speed = 0;
};

}  // namespace brindlemar
