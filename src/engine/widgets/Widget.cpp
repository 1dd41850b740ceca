/*
 * Finds the box that a widget covers and tells whether the player can see its middle.
 */
#include "engine/widgets/Widget.h"

#include "engine/Viewport.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/ScreenSpace.h"
#include "engine/widgets/ScrollView.h"

namespace brindlemar {

Bounds Widget::FindArea() const {
    // Stays null for an object without a box of its own, so Area searches again on each call.
    m_Box = Object().Get<Box>();
    return Box::AreaOf(Object());
}

Vec2 Widget::ScreenCenter() const {
    return ToScreenSpace(Object(), Object().ToWorld().Point(Vec3(Area().Center(), 0)));
}

bool Widget::IsOnShow() const {
    const Vec2 center = ScreenCenter();
    if (!IsLive() || !Bounds{{}, Viewport::Size()}.Contains(center)) return false;
    // Starts at the widget's own object, so its own fade or scroll view counts too.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Get<FadeGroup>();
        const auto* scroll = object->Get<ScrollView>();
        if (group && group->Opacity() <= 0) return false;
        if (scroll && !scroll->Area().Contains(ToLocalSpace(*object, center))) return false;
    }
    return true;
}

void Widget::ContentChanged() {
    if (!m_Box) m_Box = Object().Get<Box>();
    if (m_Box) m_Box->Invalidate();
}

}  // namespace brindlemar
