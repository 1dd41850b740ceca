#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class FadeGroup;
class Toggle;

/// Tells the player what is recorded about their play, and lets them switch that off. It lasts until it is closed.
class PrivacyScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void OnAnalyticsToggle(bool isOn);
    void OnCloseButton();
    Routine FadeTo(float opacity);
    Routine FadeAway();

    Handle<Toggle> m_AnalyticsToggle;
    Handle<FadeGroup> m_Group;
    float m_FadeDuration = 0;
};

}  // namespace brindlemar
