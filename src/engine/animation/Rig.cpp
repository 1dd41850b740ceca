/*
 * Draws a figure cutout by cutout, each placed by the limb it belongs to. `Draw` poses the root
 * first, then `Place` works out each limb on demand by way of the limbs it follows, and `PaintFor`
 * turns the result into tint and wash. Placements are shared within one drawing and thrown away at
 * the start of the next.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Painter.h"

namespace brindlemar {

void ReadField(const FieldSource& source, const RigModel*& model) {
    model = &ArtLibrary<RigModel>::Load(source);
}

void Rig::Describe(Fields& fields) {
    Painted::Describe(fields);
    fields("art", m_Model);
}

void Rig::Flash(Color color, float seconds) {
    // `PaintFor` divides by the length.
    if (seconds <= 0) return;
    m_FlashColor = color;
    m_FlashSeconds = seconds;
    m_FlashEnd = Time::Exact() + seconds;
}

void Rig::Draw(Painter& painter) {
    const float artPixel = painter.GetState().artPixel;
    painter.Nest(Affine::From({-m_Model->Origin() * artPixel, 0}, {}, {artPixel, artPixel, 1}));
    const Painter::State canvas = painter.GetState();
    // Taken before posing, so that a squash or a spawn does not call for limbs at further sizes.
    const float density = painter.PixelsPerUnit();

    const Animator* animator = Object().Get<Animator>();
    m_Root = Posed({}, animator, AnimationSet::kRoot, m_Model->Origin());
    m_Placements.assign(m_Model->Limbs().size(), std::nullopt);
    for (const RigModel::Cutout& cutout : m_Model->Cutouts()) {
        const Placement& placement = Place(cutout.limb, animator);
        Paint paint = PaintFor(placement);
        // A grounded limb keeps its tint and opacity but drops the wash.
        if (cutout.limb != RigModel::kNoLimb && IsGrounded(cutout.limb, animator)) paint = {.tint = paint.tint};
        // Nesting adds up, so each cutout starts again from the canvas.
        painter.SetState(canvas);
        painter.Nest(placement.transform);
        painter.DrawPicture(cutout.picture, {{}, m_Model->Size()}, density, paint);
    }
}

Rig::Placement Rig::Posed(const Placement& parent, const Animator* animator, std::string_view part, Vec2 pivot) const {
    if (!animator) return parent;
    Pose pose = animator->PoseOf(part);
    if (m_Model->FacesLeft()) pose = pose.Mirrored();
    // Offsets are hundredths of the figure's height, so that one set suits a rat and a giant.
    const float unit = (m_Model->Size().y - m_Model->Origin().y) / 100;
    // With 200 pixels above the origin the unit is 2, so an offset of 5 moves the limb by 10.
    // Opacities multiply down the chain, while the strongest flash wins.
    return {parent.transform * pose.About(pivot, unit), parent.opacity * pose.opacity,
            std::max(parent.flash, pose.flash)};
}

const Rig::Placement& Rig::Place(int limb, const Animator* animator) {
    if (limb == RigModel::kNoLimb) return m_Root;
    if (!m_Placements[limb]) {
        const auto& [name, pivot, parent] = m_Model->Limbs()[limb];
        // A grounded limb ignores even the root's pose, though its own still applies. The
        // recursion ends because `RigModel` refuses limbs that follow themselves.
        const Placement followed = IsGrounded(limb, animator) ? Placement() : Place(parent, animator);
        m_Placements[limb] = Posed(followed, animator, name, pivot);
    }
    return *m_Placements[limb];
}

bool Rig::IsGrounded(int limb, const Animator* animator) const {
    return animator && animator->Set().IsGrounded(m_Model->Limbs()[limb].name);
}

Paint Rig::PaintFor(const Placement& placement) const {
    Paint paint = GetPaint();
    paint.tint.a *= placement.opacity;
    // With 0.05 of 0.15 seconds left, a full flash is at a third. Once over, it is 0 or less and
    // cannot beat the wash already there.
    const float flash = m_FlashColor.a * static_cast<float>(m_FlashEnd - Time::Exact()) / m_FlashSeconds;
    if (flash > paint.wash.a) paint.wash = m_FlashColor.WithAlpha(flash);
    if (placement.flash > paint.wash.a) paint.wash = Color().WithAlpha(placement.flash);
    return paint;
}

}  // namespace brindlemar
