#pragma once

#include "engine/scene/Handle.h"

namespace brindlemar {

class CharacterModel;
class CombatUnit;
class LifeBar;

/// A unit's hold on a pooled life bar. Every operation is harmless while it holds none.
class UnitLifeBar {
public:
    /// Takes a bar in the colour of `teamId` and hangs it where the model wants it, at its own size whatever the
    /// unit's.
    void Attach(const CombatUnit& unit, const CharacterModel& model, int teamId);
    void Refresh(const CombatUnit& unit);
    void SetVisible(bool visible);
    void Release();

private:
    Handle<LifeBar> m_Bar;
    bool m_HideWhenFull = false;
};

}  // namespace brindlemar
