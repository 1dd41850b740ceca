#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

/// Base of the pages that the main menu's tabs open.
class PanelUI : public Component {};

}  // namespace brindlemar
