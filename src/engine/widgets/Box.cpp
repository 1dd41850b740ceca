/*
 * Keeps a widget's rectangle in step with what surrounds it and with what it contains. Placing
 * derives the frame and the pivot's origin from the parent. Fitting to content is put off: a box
 * enters the layout queue at most once until its refresh clears the flag, and the queue is settled
 * before a size or a place in the world is read. Both ways end in `Resize`, which passes a change
 * on to the boxes below and to the layout above, and stops the spread when the size is unchanged.
 */
#include "engine/widgets/Box.h"

#include "engine/Viewport.h"
#include "engine/content/Fields.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LayoutQueue.h"
#include "engine/widgets/ScreenSpace.h"

namespace brindlemar {
namespace {

/// A box anchored to an edge hangs from that edge; any other is held by its middle.
Vec2 DefaultPivot(const Anchor& anchor) {
    const Vec2 point = anchor.Point();
    // Chosen for each axis: an anchor point of (0.25, 1) gives a pivot of (0.5, 1).
    return glm::mix(Vec2(0.5f), point, glm::equal(point, glm::round(point)));
}

}  // namespace

void Box::Describe(Fields& fields) {
    std::optional<Anchor> pivot;
    Vec2 at;
    // Set before the field is read, so that a screen's box fills it unless an anchor is authored.
    if (Object().Get<Screen>()) m_Anchor = {{0, 0}, {1, 1}};
    fields("anchor", m_Anchor);
    fields("pivot", pivot);
    fields("at", at);
    fields("size", m_Size);
    fields("margin", m_Margin);
    fields("maxWidth", m_MaxWidth);
    fields("floating", m_IsFloating);
    m_Pivot = pivot ? pivot->Point() : DefaultPivot(m_Anchor);
    // Recorded before placing and measuring write into the size, after which a zero would no
    // longer show that none was authored.
    m_FitsContent = glm::equal(m_Size, Vec2(0));

    // Not left until waking: the game measures and fills screens that have never been shown.
    SetAnchoredPosition(AnchoredPosition() + at);
    // Finds the real origin; the offset set just before is carried over to it.
    Place();
    Listen(Object().onChildrenChanged, [this] {
        PlaceBoxesBelow(Object());
        Invalidate();
    });
}

void Box::OnActivate() {
    Place();
    // Invalidating does nothing while the object is inactive, so changes made in that time are
    // caught up with here.
    Invalidate();
}

void Box::SetAnchoredPosition(Vec2 position) {
    const Vec3 local(m_Origin + position, Object().LocalPosition().z);
    if (local != Object().LocalPosition()) Object().SetLocalPosition(local);
}

Vec2 Box::Size() const {
    LayoutQueue::Current().Settle();
    return m_Size;
}

void Box::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Box::SetLength(int axis, float length) {
    // A set length ends the fitting to content even on an axis that stretches, where the length
    // itself is ignored.
    m_FitsContent[axis] = false;
    if (m_Anchor.Stretches(axis)) return;
    Vec2 size = m_Size;
    size[axis] = length;
    Resize(size);
}

void Box::SetMargin(const Insets& margin) {
    m_Margin = margin;
    Place();
}

Vec3 Box::WorldCenter() const {
    LayoutQueue::Current().Settle();
    return Object().ToWorld().Point(Vec3(Area().Center(), 0));
}

Bounds Box::WorldBounds() const {
    const Vec2 center = WorldCenter();
    const glm::mat3& basis = Object().ToWorld().basis;
    // Adds up what each side covers along the world's axes: a box of 100 by 20 turned by a quarter
    // covers 20 by 100.
    return Bounds::Around(center, glm::abs(Vec2(basis[0])) * m_Size.x + glm::abs(Vec2(basis[1])) * m_Size.y);
}

void Box::MoveToScreenPoint(Vec2 point) {
    Object().SetPosition(FromScreenSpace(Object(), point));
}

Bounds Box::AreaOf(const SceneObject& object) {
    if (const Box* box = object.GetAbove<Box>()) return box->Area();
    return object.GetAbove<Screen>() ? Bounds{{}, Viewport::Size()} : Bounds{};
}

void Box::Invalidate() {
    if (m_IsQueued || !Object().IsActiveInHierarchy()) return;
    // With both lengths fixed and no layout, there is nothing to measure or arrange.
    if (!FitsContent(0) && !FitsContent(1) && !Object().Get<Layout>()) return;
    m_IsQueued = true;
    LayoutQueue::Current().Add(*this);
}

// Whoever hears of a resize may add or move children, hence the index.
void Box::PlaceBoxesBelow(const SceneObject& object) {
    for (size_t i = 0; i < object.Children().size(); ++i) {
        const SceneObject& child = *object.Children()[i];
        // The descent stops at a box, which passes the change on by itself if its own size
        // changes.
        if (Box* box = child.Get<Box>()) {
            box->Place();
        } else {
            PlaceBoxesBelow(child);
        }
    }
}

Bounds Box::Frame() const {
    const SceneObject* parent = Object().Parent();
    // After a move to another parent the slot no longer counts and the anchors apply again.
    if (parent && parent == m_SlotGiver) return m_Slot;
    const Bounds around = Object().Get<Screen>() ? Bounds{{}, Viewport::Size()} : parent ? AreaOf(*parent) : Bounds{};
    return {around.min + around.Size() * m_Anchor.min, around.min + around.Size() * m_Anchor.max};
}

void Box::Place() {
    Bounds frame = Frame();
    const Bounds inner = m_Margin.Inside(frame);
    Vec2 size = m_Size;
    for (const int axis : {0, 1}) {
        // Margins count only along axes that stretch. In a parent 300 wide, anchors at 0 and 1
        // with margins of 20 and 30 give a width of 250.
        if (!m_Anchor.Stretches(axis)) continue;
        frame.min[axis] = inner.min[axis];
        frame.max[axis] = inner.max[axis];
        size[axis] = std::max(inner.Size()[axis], 0.f);
    }

    const Vec2 origin = frame.min + frame.Size() * m_Pivot;
    if (origin != m_Origin) {
        // Read against the old origin and then applied to the new one. Read after the change, it
        // would leave the object where it was.
        const Vec2 at = AnchoredPosition();
        m_Origin = origin;
        SetAnchoredPosition(at);
    }
    Resize(size);
}

void Box::PlaceInSlot(const Bounds& slot) {
    m_Slot = slot;
    m_SlotGiver = Object().Parent();
    Place();
}

void Box::Resize(Vec2 size) {
    if (size == m_Size) return;
    // Stored before anything is told, since the boxes below work out their frames from it.
    m_Size = size;
    PlaceBoxesBelow(Object());
    Invalidate();
    if (Box* arranger = m_SlotGiver ? m_SlotGiver->Get<Box>() : nullptr) arranger->Invalidate();
    onResized.Raise();
}

void Box::Refresh() {
    Layout* layout = Object().Get<Layout>();
    Vec2 size = m_Size;
    // The width comes first and without a limit, because the height of wrapped content depends on
    // it.
    if (FitsContent(0)) size.x = MeasureContent(INFINITY).x;
    // Text can wrap or shrink inside a narrower box, but the children of a layout have to be scaled down with it.
    if (FitsContent(0) && !layout) size.x = std::min(size.x, m_MaxWidth);
    if (FitsContent(1)) size.y = MeasureContent(size.x).y;
    Resize(size);
    // Cleared only after resizing, which invalidates this box and would otherwise queue it again.
    m_IsQueued = false;
    if (!layout) return;

    // A layout 800 wide with a limit of 400 is scaled by 0.5.
    const float shrink = size.x > m_MaxWidth ? m_MaxWidth / size.x : 1;
    // Dividing by the former shrink keeps any other scale on the object: going from 0.5 to 0.8
    // multiplies it by 1.6.
    if (shrink != m_Shrink) Object().SetLocalScale(Object().LocalScale() * (shrink / m_Shrink));
    m_Shrink = shrink;
    // Comes last, so that children are arranged in the final size.
    layout->Arrange();
}

Vec2 Box::MeasureContent(float width) const {
    if (Layout* layout = Object().Get<Layout>()) return layout->Measure(width);
    Vec2 size;
    for (const auto& component : Object().Components()) {
        // Several widgets on one object share the box, so the largest measure on each axis wins.
        if (auto* widget = dynamic_cast<Widget*>(component.get())) size = glm::max(size, widget->Measure(width));
    }
    return size;
}

}  // namespace brindlemar
