#pragma once

#include "engine/content/Template.h"
#include "foundation/SingletonMB.h"

namespace brindlemar {

class Camera;
class CharacterModel;
class PreviewSetup;

enum class PreviewSetupType { CHARACTER_PANEL, COMBAT_PANEL };

/// Films living models of heroes and enemies for the main menu, whose panels show the feed "Preview". It has a set of
/// spots for the hero panel and one for the combat panel.
class PreviewCamera : public SingletonMB<PreviewCamera> {
public:
    void Describe(Fields& fields) override;

    void EnablePreview(bool enabled);
    /// Removes the models of both setups.
    void ChangeSetup(PreviewSetupType setup);
    PreviewSetupType GetCurrentSetup() const { return m_CurrentSetup; }
    /// Stands a copy on that spot of the current setup, in place of the model that was there.
    void SetModel(int spot, const Template<CharacterModel>& model);

private:
    void OnWake() override { EnablePreview(false); }

    Handle<Camera> m_Camera;
    Handle<PreviewSetup> m_CharacterPanelSetup;
    Handle<PreviewSetup> m_CombatPanelSetup;
    PreviewSetupType m_CurrentSetup = PreviewSetupType::CHARACTER_PANEL;
};

}  // namespace brindlemar
