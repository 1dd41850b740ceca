#pragma once

#include "engine/widgets/Pressable.h"

namespace brindlemar {

/// Calls its authored handler, then raises `onTap`, when it is tapped.
class Button : public Pressable {
public:
    void Describe(Fields& fields) override;
    void OnTap() override;

    Event<> onTap;
};

}  // namespace brindlemar
