#pragma once

#include "run/input/InputController.h"

namespace brindlemar::CustomPackages {

/// What a `SwipeController` drives.
class ISwipeController {
public:
    virtual ~ISwipeController() = default;
    virtual void OnStartMove(float x) = 0;
    virtual void OnMove(float dx) = 0;
    virtual void OnEndMove(float x) = 0;
};

/// Reports the sideways part of a drag.
class SwipeController : public InputController {
public:
    void Describe(Fields& fields) override;

private:
    void OnTouchDown() override;
    void OnTouch() override;
    void OnTouchUp() override;
    float SwipePosition() const;

    float m_Sensitivity = 1;
    ISwipeController* m_SwipeController = nullptr;
    float m_LastPos = 0;
};

}  // namespace brindlemar::CustomPackages
