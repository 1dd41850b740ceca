#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

/// Removes its object some game time after it wakes.
class SelfDestroy : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;
    void OnFrame() override;

private:
    float m_Delay = 1;
    float m_Time = 0;
};

}  // namespace brindlemar
