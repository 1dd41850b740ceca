#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "run/GamePhase.h"

namespace brindlemar {

class SaveTroubleView;

/// Keeps the save trouble banner up for exactly as long as the store fails to write the save or its good copy, and
/// keeps it clear of whatever top bar the phase shows. It stays awake while the banner is hidden, which a view cannot.
class SaveTroubleWatch : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void Place(GamePhase phase, bool isFailing);

    Handle<SaveTroubleView> m_Banner;
    /// What the banner says while progress cannot be written, and while only the copy that stands in for the save is
    /// behind.
    Handle<SceneObject> m_FailingText;
    Handle<SceneObject> m_BehindText;
    Vec2 m_MenuAt;
    Vec2 m_RunAt;
    Vec2 m_EndAt;
    /// The room at the top that the menu leaves the banner.
    float m_MenuRoom = 0;
    float m_Room = 0;
    float m_Height = 0;
    std::optional<GamePhase> m_PlacedFor;
};

}  // namespace brindlemar
