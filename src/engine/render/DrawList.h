#pragma once

#include <functional>
#include <vector>

#include "engine/render/Painter.h"

namespace brindlemar {

class Camera;
class Drawable;
class SceneObject;
class Screen;

/// Walks part of the scene, notes each live drawable with the painter's state at that point, and then paints them in
/// order, or hands them in that order to whoever would rather look at them. Keep one from frame to frame, for the sake
/// of its memory.
class DrawList {
public:
    /// Meets each drawable with the painter in the state it is painted in.
    using Visit = std::function<void(Drawable&, Painter&)>;

    static void Paint(Drawable& drawable, Painter& painter);

    /// Paints what the camera sees, furthest first. `projection` leads from the world to the painter's current space.
    void PaintWorld(Painter& painter, const Camera& camera, const Affine& projection, const Visit& visit = Paint);
    /// Paints a screen in scene order, leaving out the screens nested in it.
    void PaintScreen(Painter& painter, const Screen& screen, const Visit& visit = Paint);

private:
    struct Item {
        Drawable* drawable;
        Painter::State state;
    };

    struct Place {
        float depth;
        int item;
    };

    void Walk(Painter& painter, const SceneObject& top, const Painter::State& start, const Camera* camera,
              const Visit& visit);
    void Collect(Painter& painter, const SceneObject& object, const Camera* camera);

    std::vector<Item> m_Items;
    std::vector<Place> m_Order;
};

}  // namespace brindlemar
