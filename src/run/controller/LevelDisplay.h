#pragma once

#include "engine/math/Vector.h"
#include "ui/menu/PreparationView.h"

namespace brindlemar {

class Campaign;
class Enviro;
class EnviroData;

/// Shows the selected level: its environment in the scene, and its name and rewards in the main menu.
class LevelDisplay : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    /// The menu offers a step only when there is a level to step to.
    void StepLevel(int step);
    void RefreshMenu();
    /// Levels that share their environment keep the same object.
    void LoadEnviro();

private:
    void OnPanelChanged(PreparationView::Panel panel);

    Handle<Campaign> m_Campaign;
    Vec3 m_EnviroSpawnPos;

    const EnviroData* m_CurrentEnviroData = nullptr;
    Handle<Enviro> m_CurrentEnviro;
};

}  // namespace brindlemar
