#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace brindlemar {

class GridGPBlockConnector;
class GridGPEntity;
class GridGPSlot;

/// The part of an entity that covers one cell.
class GridGPBlock : public Component {
public:
    /// None while the entity is off the grid.
    GridGPSlot* GetSlot() const { return m_Slot; }
    /// The last cell it covered.
    GridGPSlot* GetPreviousSlot() const { return m_PreviousSlot; }

    /// Covers `cell` for `entity`; no cell frees the one it covers.
    void SetAttached(GridGPEntity& entity, GridGPSlot* cell);

    void EnableStun(bool enable);
    void CreateConnector();
    /// The connector shows while it points at a free cell, and pulses when that cell is among `suggested`.
    void RefreshConnector(std::span<const Handle<GridGPSlot>> suggested);

private:
    Handle<GridGPSlot> m_Slot;
    Handle<GridGPSlot> m_PreviousSlot;
    Handle<GridGPBlockConnector> m_Connector;
    Handle<SceneObject> m_StunEffectInstance;
};

}  // namespace brindlemar
