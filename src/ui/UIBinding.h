#pragma once

#include "foundation/SingletonMB.h"

namespace brindlemar {

class Box;

/// Follows the phase of the game and shows the screens of each.
class UIBinding : public SingletonMB<UIBinding> {
public:
    void Describe(Fields& fields) override;

    /// Covers the screen, in the design pixels that all screens share.
    Handle<Box> m_MainUITransform;

private:
    void OnWake() override;
};

}  // namespace brindlemar
