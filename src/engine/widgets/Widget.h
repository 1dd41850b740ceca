#pragma once

#include "engine/render/Drawable.h"
#include "engine/widgets/Box.h"

namespace brindlemar {

/// Base of what screens are made of. A widget covers the box of its object, or else the nearest box above it.
class Widget : public Drawable {
public:
    /// The size it would like when it may be `width` wide.
    virtual Vec2 Measure(float /*width*/) { return {}; }

    /// Whether a press on it stops there instead of reaching what lies behind.
    virtual bool TakesPointer() const { return false; }
    /// Whether a press at this point of its own space may reach it and what is below it in the hierarchy.
    virtual bool AdmitsPointer(Vec2 /*point*/) const { return true; }

    Bounds Area() const { return m_Box ? m_Box->Area() : FindArea(); }
    /// The box of its own object, which must have one.
    Box& GetBox() const { return *Handle<Box>(Object().Get<Box>()); }
    Vec2 ScreenCenter() const;
    /// Live, not faded out, and with its middle on the screen and inside the scroll views around it.
    bool IsOnShow() const;

protected:
    /// Has the box measured again, if it fits its content.
    void ContentChanged();

private:
    Bounds FindArea() const;

    mutable Box* m_Box = nullptr;
};

}  // namespace brindlemar
