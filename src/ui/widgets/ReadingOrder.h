#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

/// On a row that pairs a caption with what it names: in a language read from the right, the caption comes first
/// from the right, so the row's children are laid out the other way round.
class ReadingOrder : public Component {
public:
    void OnWake() override;
};

}  // namespace brindlemar
