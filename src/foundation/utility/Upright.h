#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

/// Keeps its object standing upright on screen, however its parents turn, so that what it shows reads the right way up.
class Upright : public Component {
public:
    void OnStart() override { StandUp(); }
    void OnLateFrame() override { StandUp(); }

private:
    void StandUp();
};

}  // namespace brindlemar
