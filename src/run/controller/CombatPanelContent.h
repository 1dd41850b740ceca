#pragma once

namespace brindlemar {

class GameManager;
class PanelUI_Combat;

/// Fills the main menu's combat panel with the selected level, its rewards and the way to the next age.
void FillCombatPanel(PanelUI_Combat& panel, const GameManager& game);

/// Stands the selected hero and the level's first enemies in the combat panel's preview.
void FillCombatPreview(const GameManager& game);

}  // namespace brindlemar
