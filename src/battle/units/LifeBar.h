#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

/// The pooled bar above a walking unit or a minion.
class LifeBar : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLife(float fraction);
};

}  // namespace brindlemar
