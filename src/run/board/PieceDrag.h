#pragma once

#include "engine/math/Ray.h"
#include "run/board/ReleaseTarget.h"

namespace brindlemar {

class GridManager;

/// The player's hand: picks a piece up, carries it under the pointer and puts it down, merges it or sells it.
class PieceDrag {
public:
    explicit PieceDrag(GridManager& manager) : m_Manager(manager) {}

    /// Reads this frame's pointer.
    void Step();
    void Cancel();

    /// While restricted, only that piece can be picked up.
    void RestrictPiece(bool isOn, GridGPObject* piece);
    bool IsPieceRestricted() const { return m_HasObjectRestriction; }
    void RestrictRelease(bool isOn, GridGPDropSlot* dropSlot, GridGPSlot* cell) {
        m_Target.Restrict(isOn, dropSlot, cell);
    }

    bool CanSell() const { return m_CanSellObject; }
    int SellingPrice() const { return m_SellingPrice; }
    /// The cells suggested for the piece in hand.
    const std::vector<Handle<GridGPSlot>>& SelectorSlots() const { return m_SelectorSlots; }

private:
    void Press(const Ray& pointer);
    void TryToGrabObject(GridGPObject* piece);
    void ShowHints();
    void Carry(const Ray& pointer);
    void Release();
    void PutDown(GridGPObject& piece);
    void LeaveDrag();
    void RefreshBoard();
    bool HasLostPiece() const;

    GridManager& m_Manager;
    bool m_IsMovingObject = false;
    Handle<GridGPObject> m_MovingObject;
    ReleaseTarget m_Target;
    std::vector<Handle<GridGPSlot>> m_SelectorSlots;
    bool m_CanSellObject = false;
    bool m_WillSellObject = false;
    int m_SellingPrice = 0;
    bool m_HasObjectRestriction = false;
    Handle<GridGPObject> m_ObjectRestriction;
};

}  // namespace brindlemar
