#pragma once

#include "run/input/InputController.h"

namespace brindlemar::CustomPackages {

/// What a `PositionController` drives.
class IPositionController {
public:
    virtual ~IPositionController() = default;
    virtual void OnStartMove(Vec3 position) = 0;
    virtual void OnMove(Vec3 delta) = 0;
    virtual void OnEndMove(Vec3 position) = 0;
};

/// Reports where a drag starts, each step it makes and where it ends.
class PositionController : public InputController {
public:
    void Describe(Fields& fields) override;

private:
    void OnTouchDown() override;
    void OnTouch() override;
    void OnTouchUp() override;
    Vec3 DragPosition() const;

    float m_Sensitivity = 1;
    IPositionController* m_PositionController = nullptr;
    Vec3 m_LastPos;
};

}  // namespace brindlemar::CustomPackages
