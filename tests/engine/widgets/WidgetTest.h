/*
 * Boots an engine with AllTypes, lets a test spawn a screen from YAML text and feeds it pointer
 * events. Show has to come first, since Named, The and EdgesOf look objects up below the scene's
 * root. Send runs a frame after its event, so a test can check the outcome as soon as Tap or Drag
 * returns.
 */
#pragma once

#include "app/Types.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Box.h"
#include "support/EngineTest.h"

namespace brindlemar {

/// An engine with one screen, whose children the test writes.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() { Boot(AllTypes()); }

    void Show(const std::string& children) {
        // The text follows the colon directly, so it has to start with its own space or line
        // break.
        Spawn("Screen: {}\nBox: {}\nchildren:" + children);
        Frames(1);
    }

    static SceneObject& Named(std::string_view name) { return *Handle(Scenes::Root().Find(name)); }

    template <class T>
    static T& The(std::string_view name) {
        return *Handle(Named(name).Get<T>());
    }

    /// Left, bottom, right and top, to the nearest pixel.
    static std::array<int, 4> EdgesOf(std::string_view name) {
        const auto [min, max] = The<Box>(name).WorldBounds();
        return {RoundToInt(min.x), RoundToInt(min.y), RoundToInt(max.x), RoundToInt(max.y)};
    }

    void Send(InputEvent::Kind kind, Vec2 point) {
        m_Platform.Send({kind, Viewport::Fit().ToWindow(point)});
        Frames(1);
    }

    void Tap(Vec2 point) {
        Send(InputEvent::Kind::PointerDown, point);
        Send(InputEvent::Kind::PointerUp, point);
    }

    /// Leaves the pointer down.
    void Drag(Vec2 from, Vec2 to, int frames) {
        Send(InputEvent::Kind::PointerDown, from);
        // With 4 frames the moves land at 0.25, 0.5, 0.75 and 1 of the way.
        for (int i = 1; i <= frames; ++i) Send(InputEvent::Kind::PointerMove, Lerp(from, to, 1.f * i / frames));
    }
};

}  // namespace brindlemar
