#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

/// Marks the root of an environment.
class Enviro : public Component {};

}  // namespace brindlemar
