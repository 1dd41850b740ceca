#pragma once

#include "engine/render/Drawable.h"

namespace brindlemar {

/// Roots widgets that stand in the world. It scales its object so that design pixels apply inside it (animate the
/// scale of a parent or a child instead), and its controls take the pointer through the main camera.
class WorldPanel final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Wrap(Painter& painter) override;
};

}  // namespace brindlemar
