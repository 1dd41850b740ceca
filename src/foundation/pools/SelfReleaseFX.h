#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class FXScript;

/// Returns an effect to its pool some game time after it was taken, or destroys it when it has no pool.
class SelfReleaseFX : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnFrame() override;

private:
    Handle<FXScript> m_ToRelease;
    float m_Delay = 1;
    float m_Time = 0;
};

}  // namespace brindlemar
