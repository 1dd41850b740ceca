#pragma once

namespace brindlemar {

/// What one weapon mode does with the upgrade tab. The upgrade manager holds the system of the mode in force.
class WeaponSystem {
public:
    virtual ~WeaponSystem() = default;

    /// Builds the tab for the current world: when the level is loaded, and after an evolve.
    virtual void Init() = 0;
    virtual void Refresh() = 0;

    virtual void OnSoftCurrencyChanged() { Refresh(); }
    virtual void OnHardCurrencyChanged() {}
    virtual void OnTabOpened() {}
};

}  // namespace brindlemar
