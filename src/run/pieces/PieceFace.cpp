/*
 * Draws what changes on a piece, its exit arrows and moving dots, and passes counter texts and
 * effects on to their own components. It reads the piece's state afresh on each draw, so activity
 * and attachment need no notice. A passive piece is faded by Wrap and gets neither arrows nor dots
 * from Draw.
 */
#include "run/pieces/PieceFace.h"

#include "engine/Time.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/content/Fields.h"
#include "engine/render/Painter.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Label.h"
#include "run/board/GridGPBlock.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

Bounds AtOwnSize(const Sprite& sprite, Vec2 center) {
    // Sprite sizes are divided by the pixels per unit, so a sprite is drawn at its natural size in
    // world units.
    return Bounds::Around(center, sprite.Size() / kPixelsPerUnit);
}

}  // namespace

void PieceFace::Describe(Fields& fields) {
    fields("piece", m_Piece);
    fields("room", m_Room);
    fields("counterText", m_CounterText);
    fields("glowContainer", m_GlowContainer);
    fields("hitSparks", m_HitSparks);
    fields("dropFX", m_DropFX);
    fields("mergeFX", m_MergeFX);
    fields("vanishFX", m_VanishFX);
    fields("passiveOpacity", m_PassiveOpacity);
    fields("arrow", m_Arrow);
    fields("dot", m_Dot);
    fields("dotColor", m_DotColor);
    fields("dotsPerBlock", m_DotsPerBlock);
    fields("dotSpeed", m_DotSpeed);
    fields("dotMargin", m_DotMargin);
}

void PieceFace::OnWake() {
    // Only the shape's first slab sets the size; further slabs do not widen the room.
    m_Room->SetSize(Vec2(m_Piece->GetShape().Slabs().front().Size()) * kPixelsPerUnit);
}

void PieceFace::Wrap(Painter& painter) {
    if (!m_Piece->IsActive()) painter.Fade(m_PassiveOpacity);
}

void PieceFace::Draw(Painter& painter) {
    if (!m_Piece->IsActive()) return;
    const BlockShape& shape = m_Piece->GetShape();
    for (const Vec2i& block : shape.Blocks()) {
        if (m_Piece->IsAttachedToGrid()) DrawStream(painter, block);
        if (shape.IsOpenToTheRight(block)) {
            // Half a block to the right of the block's centre is its right edge, so the arrow
            // straddles the exit.
            painter.DrawSprite(m_Arrow, AtOwnSize(m_Arrow, shape.ToLocal(Vec2(block) + Vec2(0.5f, 0))));
        }
    }
}

void PieceFace::DrawStream(Painter& painter, Vec2i block) const {
    const BlockShape& shape = m_Piece->GetShape();
    // The margin applies only at open sides. At closed ones the dots run to the very edge and
    // carry on into the neighbouring block.
    const float start = shape.IsOpenToTheLeft(block) ? m_DotMargin : 0;
    const float end = shape.IsOpenToTheRight(block) ? 1 - m_DotMargin : 1;
    // All blocks share this clock, which keeps their dots in step. Over one phase a dot travels
    // one spacing, to where the next began, so the wrap does not show.
    const float phase = glm::fract(Time::Now() * m_DotSpeed);
    for (int i = 0; i < m_DotsPerBlock; ++i) {
        // With 2 dots and a phase of 0.5 they lie at 0.25 and 0.75 of the block, or -0.25 and 0.25
        // from its centre. An entry margin of 0.3 hides the first.
        const float along = (i + phase) / m_DotsPerBlock;
        if (along < start || along > end) continue;
        const Vec2 place = shape.ToLocal(Vec2(block) + Vec2(along - 0.5f, 0));
        painter.DrawSprite(m_Dot, AtOwnSize(m_Dot, place), {.paint = {m_DotColor}});
    }
}

void PieceFace::SetCounter(std::string_view text) {
    m_CounterText->SetText(text);
}

void PieceFace::EnlargeCounter(float pieceScale) {
    // Makes up for part of the shrinking: at a piece scale of 0.25 the text's own scale becomes 2,
    // which gives 0.5 where it inherits the piece's. The scale must be above 0.
    m_CounterText->Object().SetLocalScale(1 / std::sqrt(pieceScale));
}

void PieceFace::Sparkle() {
    m_HitSparks->Play();
}

void PieceFace::PlayDropEffect() const {
    for (const GridGPBlock* block : m_Piece->GetAllBlocks()) Play(m_DropFX, block->Object());
}

void PieceFace::PlayMergeEffect() const {
    Play(m_MergeFX, Object());
}

void PieceFace::PlayVanishEffect() const {
    Play(m_VanishFX, Object());
}

void PieceFace::Play(const Template<SceneObject>& effect, const SceneObject& spot) const {
    // The effect hangs under the piece's parent, not the piece, so it does not move, shrink or
    // vanish with it.
    effect.SpawnAt(spot.Position(), m_Piece->Object().Parent());
}

}  // namespace brindlemar
