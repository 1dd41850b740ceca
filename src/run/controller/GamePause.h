#pragma once

#include <set>

#include "run/GameManager.h"

namespace brindlemar {

/// The one place that sets the time scale: 0 while there is any reason to pause, else the game speed.
class GamePause : public Component {
public:
    using Reason = GameManager::PauseReason;

    void Add(Reason reason);
    void Remove(Reason reason);
    void SetGameSpeed(float speed);

    void OpenScreen();
    void CloseScreen();

private:
    void ApplyTimeScale() const;
    void RestrictBoard() const;

    std::set<Reason> m_PauseReasons;
    float m_GameSpeed = 1;
};

}  // namespace brindlemar
