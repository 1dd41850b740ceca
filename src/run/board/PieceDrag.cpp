/*
 * Runs one drag at a time as a small state machine that Step advances. A press grabs a piece and
 * shows hints, each later step carries it and aims m_Target, and letting go leads through Release
 * to PutDown, which sells, merges, places or returns it. Cancel takes the same way out with the
 * target emptied. The manager does the actual selling and merging, and is told to refresh the
 * board when a drag starts and ends.
 */
#include "run/board/PieceDrag.h"

#include "engine/Input.h"
#include "engine/math/Numbers.h"
#include "engine/physics/RayCast.h"
#include "engine/render/Camera.h"
#include "foundation/sound/SoundManager.h"
#include "run/blockers/GridGPBlocker.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGP.h"
#include "run/board/GridGPBlock.h"
#include "run/board/GridGPDropSlot.h"
#include "run/board/GridGPSlot.h"
#include "run/board/GridManager.h"
#include "run/board/MergeRules.h"
#include "run/board/Selectors.h"
#include "run/board/SellingZone.h"
#include "run/level/MainCamera.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

constexpr float c_InputRange = 50;
constexpr float kHandDepth = -1;
/// How far in front of the piece the ray that looks for the cell under it starts.
constexpr float kCellRayLead = 25;

/// The `T` of the nearest collider on those layers, if it has one.
template <class T>
T* Pick(const Ray& ray, LayerMask layers) {
    const std::optional<RayHit> hit = CastRay(ray, c_InputRange, layers);
    return hit ? hit->object->Get<T>() : nullptr;
}

GridGPSlot* CellUnder(Vec3 point) {
    // The ray starts 25 in front of the point and is 50 long, so it finds cells up to 25 on either
    // side of the piece's depth.
    GridGPSlot* hit = Pick<GridGPSlot>({point - kForward * kCellRayLead, kForward}, {"GridGPSlot"});
    if (!hit) return nullptr;
    // A highlighted cell is enlarged, and would otherwise hold on to a piece that is already over its neighbour.
    const Vec2 cells = Vec2(point - hit->Object().Position()) / BottomGP::Instance()->GetGrid().GetSlotSize();
    // The offset is counted in cells and rounded, with y negated for the grid's row direction: an
    // offset of (0.6, 0.7) cells rounds to (1, 1) and asks for neighbour (1, -1). At the edge of
    // the grid, where there is no neighbour, the cell that was hit is used.
    GridGPSlot* nearest = hit->GetNeighbour({RoundToInt(cells.x), -RoundToInt(cells.y)});
    return nearest ? nearest : hit;
}

Ray PointerRay() {
    return MainCamera::Instance()->GetCamera().RayThrough(Input::PointerPosition());
}

}  // namespace

void PieceDrag::Step() {
    if (!m_IsMovingObject) {
        if (Input::WasPointerPressed()) Press(PointerRay());
    } else if (HasLostPiece()) {
        Cancel();
    } else {
        Carry(PointerRay());
        // Not the release itself, which may have come while a popup held the input.
        if (!Input::IsPointerHeld()) Release();
    }
}

void PieceDrag::Cancel() {
    if (!m_IsMovingObject) return;
    // With no target and no sale pending, Release can only return the piece to its previous place
    // or, failing that, sell it.
    m_Target.Clear();
    m_WillSellObject = false;
    // A piece that is gone cannot be put down, so only the drag state and the hints are cleaned
    // up, and no release events are raised.
    if (HasLostPiece()) {
        LeaveDrag();
        RefreshBoard();
    } else {
        Release();
    }
}

void PieceDrag::RestrictPiece(bool isOn, GridGPObject* piece) {
    m_HasObjectRestriction = isOn;
    m_ObjectRestriction = piece;
}

void PieceDrag::Press(const Ray& pointer) {
    m_WillSellObject = false;
    TryToGrabObject(Pick<GridGPObject>(pointer, {"GridGPObject"}));
    // A press that misses the pieces may still land on a drop slot, which then hands over the
    // piece it holds. An empty slot gives null, which TryToGrabObject ignores.
    if (!m_IsMovingObject) {
        const auto* dropSlot = Pick<GridGPDropSlot>(pointer, {"GridGPDropSlot", "GridGPIgnoreInput"});
        if (dropSlot) TryToGrabObject(dropSlot->GetObject());
    }
    if (!m_IsMovingObject) {
        if (auto* blocker = Pick<GridGPBlocker>(pointer, {"GridGPBlocker"})) m_Manager.PressBlocker(*blocker);
        return;
    }

    m_SellingPrice = m_Manager.GetSellingPrice(*m_MovingObject);
    m_CanSellObject = !m_Target.IsRestricted() && !m_HasObjectRestriction;
    ShowHints();
    RefreshBoard();
}

void PieceDrag::TryToGrabObject(GridGPObject* piece) {
    if (!piece || (m_HasObjectRestriction && piece != m_ObjectRestriction)) return;
    m_IsMovingObject = true;
    m_MovingObject = piece;
    // The piece leaves its place before ShowHints and RefreshBoard run, so both work with a board
    // that no longer holds it.
    piece->Detach();
    piece->SetActive(true);
    PlaySFX("GrabBlock");
}

void PieceDrag::ShowHints() {
    const GridGPObject& dragged = *m_MovingObject;
    m_SelectorSlots = FindSelectorSlots(dragged);
    for (GridGPSlot* cell : m_SelectorSlots) cell->EnableSelector(true);
    for (GridGPObject* other : m_Manager.GetGridObjects()) {
        // In a drop slot a matching pair is enough, while on the grid the result also needs room.
        // The dragged piece is in this list too, but CanMerge refuses a piece paired with itself.
        other->EnableGlow(other->GetDropSlot() ? CanMerge(dragged, *other) : FindMergeCell(dragged, *other) != nullptr);
    }
}

void PieceDrag::Carry(const Ray& pointer) {
    GridGPObject& dragged = *m_MovingObject;
    dragged.Object().SetPosition({Vec2(pointer.origin), kHandDepth});

    m_WillSellObject = Pick<SellingZone>(pointer, {"SellingZone"}) != nullptr;
    BottomGP::Instance()->SetSellingZoneActive(m_WillSellObject);

    // Drop slots and pieces are looked up under the pointer, cells under the main block, which may
    // lie elsewhere. The later aim replaces the earlier one, and when nothing is hit the last
    // target stays.
    if (auto* dropSlot = Pick<GridGPDropSlot>(pointer, {"GridGPDropSlot"})) m_Target.AimAt(*dropSlot, dragged);
    if (auto* piece = Pick<GridGPObject>(pointer, {"GridGPObject"})) {
        m_Target.AimAt(*piece, dragged);
    } else if (auto* cell = CellUnder(dragged.GetMainBlock().Object().Position())) {
        m_Target.AimAt(*cell, dragged);
    }
}

void PieceDrag::Release() {
    GridGPObject& piece = *m_MovingObject;
    // The reference is taken first because LeaveDrag clears m_MovingObject. Leaving the drag
    // before the events go out means that a Cancel from a listener returns at once.
    LeaveDrag();
    m_Target.CheckAgain(piece);
    PutDown(piece);
    m_Manager.onDropSlotChanged.Raise();
    m_Manager.onObjectReleased.Raise(&piece, m_Target.DropSlot(), m_Target.Cell());
    // Cleared only now, since PutDown and the event above still read the target.
    m_Target.Clear();
    RefreshBoard();
}

void PieceDrag::PutDown(GridGPObject& piece) {
    GridGPDropSlot* dropSlot = m_Target.DropSlot();
    // A busy drop slot became the target only if its piece can merge, so its occupant is a valid
    // partner. An empty one gives null and falls through to Attach.
    GridGPObject* partner = dropSlot ? dropSlot->GetObject() : m_Target.Mergeable();
    if (m_WillSellObject) {
        PlaySFX("SellBlock");
        m_Manager.SellObject(piece);
    } else if (partner) {
        PlaySFX("MergeBlock");
        m_Manager.MergeObjects(piece, *partner);
    } else if (dropSlot || m_Target.Cell()) {
        PlaySFX("DropBlock");
        piece.Attach(dropSlot, m_Target.Cell(), true);
        piece.PlayDropEffect();
    } else if (!piece.ReturnToPrevious()) {
        m_Manager.SellObject(piece);
    }
}

void PieceDrag::LeaveDrag() {
    // Leaves m_WillSellObject and m_Target untouched, because Release still needs them after this
    // call.
    m_IsMovingObject = false;
    m_MovingObject = nullptr;
    m_CanSellObject = false;
    m_SelectorSlots.clear();
    BottomGP::Instance()->ClearSelectors();
    for (GridGPObject* piece : m_Manager.GetGridObjects()) piece->EnableGlow(false);
}

void PieceDrag::RefreshBoard() {
    m_Manager.RefreshButtons();
    m_Manager.RefreshObjects();
}

bool PieceDrag::HasLostPiece() const {
    return !m_MovingObject || m_MovingObject->Object().IsDoomed();
}

}  // namespace brindlemar
