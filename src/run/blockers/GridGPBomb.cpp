/*
 * Runs a bomb from its countdown to its blast. PlayCountdown starts a routine that ticks once per
 * game second and then calls Explode, which hits the pieces in the three by three cells around the
 * main block. StopAndDestroy is the common way out, both after the blast and for a bomb that is
 * removed early.
 */
#include "run/blockers/GridGPBomb.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/render/Painted.h"
#include "engine/routine/Tween.h"
#include "engine/widgets/Label.h"
#include "foundation/data/grid/GridGPBombData.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGP.h"
#include "run/board/GridGPBlock.h"
#include "run/board/GridGPSlot.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

/// In reading order, each once.
std::vector<GridGPObject*> PiecesAround(const GridGPSlot& center) {
    std::vector<GridGPObject*> pieces;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // Missing neighbours, empty cells and entities that are not pieces, such as the bomb
            // itself in the middle, are passed over.
            const GridGPSlot* cell = center.GetNeighbour({dx, dy});
            auto* piece = cell ? dynamic_cast<GridGPObject*>(cell->GetEntity()) : nullptr;
            // A piece of several blocks can cover several of these cells; without this test it
            // would take the malus more than once.
            if (piece && std::ranges::count(pieces, piece) == 0) pieces.push_back(piece);
        }
    }
    return pieces;
}

void SpawnAround(const Template<SceneObject>& effect, Vec3 center) {
    const Vec2 cellSize = BottomGP::Instance()->GetGrid().GetSlotSize();
    for (int dx = -1; dx <= 1; ++dx) {
        // All nine positions get the effect, even where the board has no cell.
        for (int dy = -1; dy <= 1; ++dy) effect.SpawnAt(center + Vec3(Vec2(dx, dy) * cellSize, 0));
    }
}

}  // namespace

void GridGPBomb::Describe(Fields& fields) {
    GridGPEntity::Describe(fields);
    fields("countdownText", m_CountdownText);
    fields("outlineEffect", m_OutlineEffect);
    fields("outlineDuration", m_OutlineDuration);
    fields("outlineScaleFactor", m_OutlineScaleFactor);
    fields("outlineCurve", m_OutlineCurve);
    fields.Optional("explosionFX", m_ExplosionFX);
}

void GridGPBomb::OnWake() {
    GridGPEntity::OnWake();
    m_OutlineEffect->Object().SetActive(false);
}

void GridGPBomb::SetData(const GridGPEntityData* data) {
    m_Data = dynamic_cast<const GridGPBombData*>(data);
}

void GridGPBomb::StopAndDestroy() {
    // The countdown is stopped first, so that it cannot go on to explode a bomb that has left the
    // board.
    StopRoutines();
    Detach();
    Object().Destroy();
}

Routine GridGPBomb::CountDown() {
    // Starting from 3, the label shows 3 at once, then 2, 1 and 0 after one, two and three
    // seconds, and the blast follows directly on the 0. A start of 0 explodes without waiting.
    int secondsLeft = m_Data->m_SecBeforeExplosion;
    m_CountdownText->SetText(std::to_string(secondsLeft));
    while (secondsLeft > 0) {
        co_await GameSeconds(1);
        Scale(kStrongPop);
        m_CountdownText->SetText(std::to_string(--secondsLeft));
        // Started without waiting for it, so that the length of the pulse does not delay the next
        // tick.
        Run(PulseOutline());
    }
    Explode();
}

Routine GridGPBomb::PulseOutline() {
    m_OutlineEffect->Object().SetActive(true);
    co_await OverGameTime(m_OutlineDuration, [this](float t) {
        const float spread = m_OutlineCurve.Evaluate01(t);
        Color color = m_OutlineEffect->GetColor();
        // The outline fades as it grows: at a spread of 0.25 and a scale factor of 3, alpha is
        // 0.75 and the scale is 1.5.
        color.a = 1 - spread;
        m_OutlineEffect->SetColor(color);
        m_OutlineEffect->Object().SetLocalScale(Lerp(1.f, m_OutlineScaleFactor, spread));
    });
    m_OutlineEffect->Object().SetActive(false);
}

void GridGPBomb::Explode() {
    const GridGPSlot& cell = *GetMainBlock().GetSlot();
    if (m_ExplosionFX) SpawnAround(m_ExplosionFX, cell.Object().Position());
    // The pieces are gathered before the first one is hit, so destroying one cannot disturb the
    // search through the cells.
    for (GridGPObject* piece : PiecesAround(cell)) {
        if (piece->CanApplyMalus(m_Data->m_Malus)) {
            piece->ApplyMalus(m_Data->m_Malus);
        } else {
            piece->SelfDestroy();
        }
    }
    StopAndDestroy();
}

}  // namespace brindlemar
