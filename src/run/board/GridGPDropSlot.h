#pragma once

#include "engine/math/Vector.h"
#include "run/board/BoardSlot.h"

namespace brindlemar {

class GridGPObject;

/// One of the three reserve slots, where new pieces appear.
class GridGPDropSlot : public BoardSlot {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    int GetIndex() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }

    bool IsBusy() const { return GetObject() != nullptr; }
    GridGPObject* GetObject() const { return m_Piece; }
    void SetObject(GridGPObject& piece);
    void Release();

    void OnRotateButton();

    /// The largest scale at which a piece of that many columns and rows stays within the slot.
    float ScaleToFit(Vec2i blocks) const;

private:
    Handle<SceneObject> m_RotateContainer;
    Handle<SceneObject> m_EmptySign;
    /// In units: what a piece may cover, whatever its shape and however it is turned.
    Vec2 m_Room{1, 1};
    Handle<GridGPObject> m_Piece;
    int m_Index = 0;
};

}  // namespace brindlemar
