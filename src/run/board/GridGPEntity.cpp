/*
 * Places a shape on the grid, one block to a cell, and animates its colour and size. Waking
 * creates the blocks in shape order, and FitCells returns cells in that same order, so Attach can
 * pair them by index. Attach and CanAttachTo share FitCells as their test. The main block's cell
 * then gives the entity's position.
 */
#include "run/board/GridGPEntity.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Painted.h"
#include "engine/routine/Tween.h"
#include "run/board/GridGPBlock.h"
#include "run/board/GridGPSlot.h"

namespace brindlemar {
namespace {

constexpr float kPopDuration = 0.25f;
constexpr float kBlinkDuration = 0.25f;
constexpr Color kBlinkColor{1, 0, 0, 1};

}  // namespace

void GridGPEntity::Describe(Fields& fields) {
    m_Shape.Describe(fields);
    fields.Optional("renderer", m_Renderer);
    fields("blinkLight", m_BlinkLight);
}

void GridGPEntity::OnWake() {
    std::vector<BoxCollider::Volume> boxes;
    for (const Vec2i& block : m_Shape.Blocks()) {
        SceneObject& child = Object().AddChild("Block");
        child.SetLocalPosition({m_Shape.ToLocal(block), 0});
        m_AllBlocks.emplace_back(&child.Add<GridGPBlock>());
        boxes.push_back({.center = child.LocalPosition()});
    }
    if (BoxCollider* collider = Object().Get<BoxCollider>()) collider->SetBoxes(std::move(boxes));
}

GridGPBlock& GridGPEntity::GetMainBlock() const {
    return *m_AllBlocks.front();
}

std::vector<GridGPSlot*> GridGPEntity::FitCells(const GridGPSlot& cell, int blockIndex, Ignored ignored) const {
    std::vector<GridGPSlot*> cells;
    for (const Vec2i& block : m_Shape.Blocks()) {
        // Subtracting the anchor block puts that block on `cell`: with blocks (0, 0) and (1, 0)
        // and blockIndex 1, the offsets are (-1, 0) and (0, 0).
        GridGPSlot* covered = cell.GetNeighbour(block - m_Shape.Blocks()[blockIndex]);
        // One missing or busy cell rejects the whole shape, so the result is never partial.
        if (!covered || (covered->IsBusy() && std::ranges::count(ignored, covered->GetEntity()) == 0)) return {};
        cells.push_back(covered);
    }
    return cells;
}

bool GridGPEntity::CanAttachTo(const GridGPSlot& cell, int blockIndex, Ignored ignored) const {
    return !FitCells(cell, blockIndex, ignored).empty();
}

void GridGPEntity::Attach(GridGPSlot* cell, bool immediate) {
    if (cell) {
        // Nothing is ignored here, so the entity's own cells count as busy too: it must be
        // detached before it moves to an overlapping place, or no block is attached.
        const std::vector<GridGPSlot*> cells = FitCells(*cell);
        for (int i = 0; i < Count(cells); ++i) m_AllBlocks[i]->SetAttached(*this, cells[i]);
    }
    if (immediate) GoToAttachPos();
}

void GridGPEntity::Detach() {
    for (GridGPBlock* block : m_AllBlocks) block->SetAttached(*this, nullptr);
}

bool GridGPEntity::IsAttachedToGrid() const {
    return GetMainBlock().GetSlot() != nullptr;
}

Vec3 GridGPEntity::GetAttachPos() const {
    // The main block may lie away from the entity's origin, so its local offset is taken off to
    // land it on its cell. The entity must be attached, since the slot is dereferenced.
    return GetMainBlock().GetSlot()->Object().Position() - GetMainBlock().Object().LocalPosition();
}

void GridGPEntity::GoToAttachPos() {
    if (IsAttachedToGrid()) Object().SetPosition(GetAttachPos());
}

void GridGPEntity::SetColors(Color active, Color passive) {
    m_ActiveColor = active;
    m_PassiveColor = passive;
    SetActive(m_IsActive);
}

void GridGPEntity::SetActive(bool active) {
    m_IsActive = active;
    m_Blink.Stop();
    ShowColor(RestingColor());
}

void GridGPEntity::Blink() {
    m_Blink.Stop();
    // The light fades later than the red: at t = 0.5 the colour is halfway back while the light is
    // still at 0.75.
    m_Blink = Run(
        OverGameTime(kBlinkDuration, [this](float t) { ShowColor(Lerp(kBlinkColor, RestingColor(), t), 1 - t * t); }));
}

void GridGPEntity::Scale(float factor) {
    // Two pops at once would both write the local scale, so a new one replaces the old.
    m_Pop.Stop();
    m_Pop = Run(OverRealTime(
        kPopDuration, [this, factor](float t) { Object().SetLocalScale(GetScaleFactor() * Lerp(factor, 1.f, t)); }));
}

void GridGPEntity::ShowColor(Color color, float light) {
    if (!m_Renderer) return;
    m_Renderer->SetColor(color);
    m_Renderer->SetWash(m_BlinkLight.WithAlpha(m_BlinkLight.a * light));
}

}  // namespace brindlemar
