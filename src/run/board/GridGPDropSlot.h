#pragma once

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

private:
    Handle<SceneObject> m_RotateContainer;
    Handle<SceneObject> m_EmptySign;
    Handle<GridGPObject> m_Piece;
    int m_Index = 0;
};

}  // namespace brindlemar
