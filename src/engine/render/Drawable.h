#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class Painter;

/// A component that takes part in drawing. Both hooks find the painter in the object's local space, and neither may
/// change the scene: a run plays the same whether or not it is drawn.
class Drawable : public Component {
public:
    /// Fades or clips the painter for the object and everything below it. Called before any of them draws.
    virtual void Wrap(Painter&) {}

    /// Whatever this does to the painter's state is undone afterwards.
    virtual void Draw(Painter&) {}
};

}  // namespace brindlemar
