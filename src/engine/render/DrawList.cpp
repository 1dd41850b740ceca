/*
 * Paints in two passes. `Collect` goes down the tree and records each drawable with the painter
 * state it inherits; `Walk` then restores those states one by one and calls the visitor. World and
 * screen share this path, and a null camera means no layer test and no sorting.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/math/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace brindlemar {
namespace {

// The `isDrawable` flag is what makes the downcast valid.
template <class Visitor>
void ForEachDrawable(const SceneObject& object, Visitor visit) {
    for (const auto& component : object.Components()) {
        if (component->Type().isDrawable && component->IsLive()) visit(static_cast<Drawable&>(*component));
    }
}

}  // namespace

void DrawList::Paint(Drawable& drawable, Painter& painter) {
    drawable.Draw(painter);
}

void DrawList::PaintWorld(Painter& painter, const Camera& camera, const Affine& projection, const Visit& visit) {
    Painter::State start = painter.GetState();
    start.view = start.transform * projection;
    start.artPixel = 1 / kPixelsPerUnit;
    Walk(painter, Scenes::Root(), start, &camera, visit);
}

void DrawList::PaintScreen(Painter& painter, const Screen& screen, const Visit& visit) {
    Walk(painter, screen.Object(), painter.GetState(), nullptr, visit);
}

// Puts the painter's state back at the end. `visit` must not start another walk on the same list,
// since that would clear the vectors being read here.
void DrawList::Walk(Painter& painter, const SceneObject& top, const Painter::State& start, const Camera* camera,
                    const Visit& visit) {
    const Painter::State outer = painter.GetState();
    m_Items.clear();
    m_Order.clear();
    painter.SetState(start);
    Collect(painter, top, camera);

    // Stable, so drawables at equal depth stay in scene order.
    if (camera) std::ranges::stable_sort(m_Order, std::greater(), &Place::depth);
    for (const Place& place : m_Order) {
        const Item& item = m_Items[place.item];
        painter.SetState(item.state);
        visit(*item.drawable, painter);
    }
    painter.SetState(outer);
}

void DrawList::Collect(Painter& painter, const SceneObject& object, const Camera* camera) {
    bool isPlaced = false;
    // Every `Wrap` runs before any state is recorded, so a clip or fade also covers drawables that
    // come earlier on the same object.
    ForEachDrawable(object, [&](Drawable& drawable) {
        if (!std::exchange(isPlaced, true)) painter.SetTransform(object.ToWorld());
        drawable.Wrap(painter);
    });
    if (painter.GetState().opacity <= 0) return;

    // An unseen layer hides this object alone: its children are still visited, with its wraps
    // applied.
    if (isPlaced && (!camera || camera->Sees(object.GetLayer()))) {
        ForEachDrawable(object, [&](Drawable& drawable) {
            m_Order.push_back({object.Position().z, Count(m_Items)});
            m_Items.push_back({&drawable, painter.GetState()});
        });
    }
    if (object.Children().empty()) return;

    const Painter::State inherited = painter.GetState();
    for (const auto& child : object.Children()) {
        if (!child->IsActive() || Screen::RootedAt(*child)) continue;
        Collect(painter, *child, camera);
        // Undoes what the child's branch did, so that its siblings start from the parent's state.
        painter.SetState(inherited);
    }
}

}  // namespace brindlemar
