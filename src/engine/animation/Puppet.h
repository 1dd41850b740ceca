#pragma once

#include <string_view>

#include "engine/math/Affine.h"
#include "engine/render/Drawable.h"

namespace brindlemar {

class Animator;

/// Added by an animator to each plain object that its set moves. It shifts only the drawing of the object and its
/// descendants, so it never fights with layout or game code over the transform.
class Puppet : public Drawable {
public:
    void Follow(const Animator& animator, std::string_view part);
    void Wrap(Painter& painter) override;
    /// How the drawing is moved from where the object is, in its own space, for widgets, whose art pixel is one.
    Affine WidgetDisplacement() const;

private:
    Handle<const Animator> m_Animator;
    std::string_view m_Part;
};

}  // namespace brindlemar
