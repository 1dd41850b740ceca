#pragma once

#include <vector>

#include "engine/render/Painter.h"

namespace brindlemar {

class Camera;
class Drawable;
class SceneObject;
class Screen;

/// Walks part of the scene, notes each live drawable with the painter's state at that point, and then paints them in
/// order. Keep one from frame to frame, for the sake of its memory.
class DrawList {
public:
    /// Paints what the camera sees, furthest first. `projection` leads from the world to the painter's current space.
    void PaintWorld(Painter& painter, const Camera& camera, const Affine& projection);
    /// Paints a screen in scene order, leaving out the screens nested in it.
    void PaintScreen(Painter& painter, const Screen& screen);

private:
    struct Item {
        Drawable* drawable;
        Painter::State state;
    };

    struct Place {
        float depth;
        int item;
    };

    void Paint(Painter& painter, const SceneObject& top, const Painter::State& start, const Camera* camera);
    void Collect(Painter& painter, const SceneObject& object, const Camera* camera);

    std::vector<Item> m_Items;
    std::vector<Place> m_Order;
};

}  // namespace brindlemar
