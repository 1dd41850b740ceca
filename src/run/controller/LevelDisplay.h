#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Campaign;
class Enviro;
class EnviroData;

/// Shows the selected level: its environment in the scene, and its name and rewards in the main menu.
class LevelDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    /// The menu offers a step only when there is a level to step to.
    void StepLevel(int step);
    void RefreshMenu();
    /// Levels that share their environment keep the same object.
    void LoadEnviro();

private:
    Handle<Campaign> m_Campaign;
    Vec3 m_EnviroSpawnPos;

    const EnviroData* m_CurrentEnviroData = nullptr;
    Handle<Enviro> m_CurrentEnviro;
};

}  // namespace brindlemar
