#pragma once

#include "foundation/View.h"

namespace brindlemar {

/// The banner that says progress cannot be saved right now. `SaveTroubleWatch` shows and hides it.
class SaveTroubleView : public View<SaveTroubleView> {};

}  // namespace brindlemar
