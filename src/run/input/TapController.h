#pragma once

#include "run/input/InputController.h"

namespace brindlemar::CustomPackages {

/// What a `TapController` drives.
class ITapController {
public:
    virtual ~ITapController() = default;
    virtual void OnTap(Vec3 position) = 0;
};

/// Reports where each touch begins.
class TapController : public InputController {
public:
    void Describe(Fields& fields) override;

private:
    void OnTouchDown() override;

    ITapController* m_TapController = nullptr;
};

}  // namespace brindlemar::CustomPackages
