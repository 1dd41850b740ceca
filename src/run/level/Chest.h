#pragma once

#include <functional>
#include <string>

#include "engine/content/Template.h"

namespace brindlemar {

class Animator;

/// Stands ahead of the hero after a chest wave, until the player opens it. It opens in game time, so a pause holds it.
class Chest : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts begging to be opened.
    void Play();
    void Open(std::function<void()> onOpened);

private:
    Routine BurstAfterDelay();
    Routine ReportAfterDelay(std::function<void()> onOpened);

    Handle<Animator> m_Animator;
    std::string m_PlayTrigger;
    std::string m_OpenTrigger;
    float m_OpenDelay = 0;
    float m_FXDelay = 0;
    Template<SceneObject> m_FXPrefab;
};

}  // namespace brindlemar
