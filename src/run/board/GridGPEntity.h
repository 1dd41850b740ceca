#pragma once

#include <initializer_list>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "run/board/BlockShape.h"

namespace brindlemar {

class GridGPBlock;
class GridGPEntityData;
class GridGPSlot;
class Painted;

/// Base of everything that covers cells of the board. Its blocks, and the boxes of its collider if it has one, are
/// made from its shape when it wakes.
class GridGPEntity : public Component {
public:
    /// Entities whose cells count as free.
    using Ignored = std::initializer_list<const GridGPEntity*>;

    static constexpr float kStrongPop = 1.25f;
    static constexpr float kLightPop = 1.1f;

    void Describe(Fields& fields) override;
    void OnWake() override;

    virtual void SetData(const GridGPEntityData* data) = 0;

    const BlockShape& GetShape() const { return m_Shape; }
    GridGPBlock& GetMainBlock() const;
    const std::vector<Handle<GridGPBlock>>& GetAllBlocks() const { return m_AllBlocks; }

    /// The cells it would cover with that block on `cell`, in block order; empty when it does not fit there.
    /// This needs only the shape, so a template can be asked too.
    std::vector<GridGPSlot*> FitCells(const GridGPSlot& cell, int blockIndex = 0, Ignored ignored = {}) const;
    bool CanAttachTo(const GridGPSlot& cell, int blockIndex = 0, Ignored ignored = {}) const;

    /// Puts the main block on `cell`, if one is given, where the shape must fit. `immediate` also moves it there.
    void Attach(GridGPSlot* cell, bool immediate);
    virtual void Detach();
    bool IsAttachedToGrid() const;
    Vec3 GetAttachPos() const;
    virtual void GoToAttachPos();

    void SetColors(Color active, Color passive);
    /// Shows the active or the passive colour.
    void SetActive(bool active);
    bool IsActive() const { return m_IsActive; }
    void Blink();
    /// Jumps to `factor` times its size and settles back.
    void Scale(float factor);

protected:
    virtual float GetScaleFactor() const { return 1; }

private:
    void ShowColor(Color color, float light = 0);
    Color RestingColor() const { return m_IsActive ? m_ActiveColor : m_PassiveColor; }

    BlockShape m_Shape;
    Handle<Painted> m_Renderer;
    /// Washed over a blink, whose red would otherwise pass through mud on its way back to a green or a blue.
    Color m_BlinkLight{1, 1, 1, 0};
    std::vector<Handle<GridGPBlock>> m_AllBlocks;
    Color m_ActiveColor;
    Color m_PassiveColor;
    bool m_IsActive = true;
    RoutineHandle m_Blink;
    RoutineHandle m_Pop;
};

}  // namespace brindlemar
