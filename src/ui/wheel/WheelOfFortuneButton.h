#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

/// The main menu's way to the wheel, with a badge while the free spin waits.
class WheelOfFortuneButton : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override { RefreshNotif(); }
    void OnFrame() override;

private:
    void OnButtonTap();
    void RefreshNotif() const;

    Handle<SceneObject> _notif;
    int _framesSinceRefresh = 0;
};

}  // namespace brindlemar
