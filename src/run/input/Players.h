/*
 * Components that move their own object when a controller on that object reports a drag or a tap
 * through the matching interface.
 */
#pragma once

#include "run/input/PositionController.h"
#include "run/input/SwipeController.h"
#include "run/input/TapController.h"

namespace brindlemar::CustomPackages {

/// Jumps under the pointer and follows it.
class Player_Position : public Component, public IPositionController {
public:
    void OnStartMove(Vec3 position) override { Object().SetPosition(position); }
    // Steps are scaled by the sensitivity, but the start and end positions are not. With a
    // sensitivity other than 1 the object drifts from the pointer until OnEndMove puts it back.
    void OnMove(Vec3 delta) override { Object().SetPosition(Object().Position() + delta); }
    void OnEndMove(Vec3 position) override { Object().SetPosition(position); }
};

/// Slides sideways with every swipe.
class Player_Swipe : public Component, public ISwipeController {
public:
    // Taken once on waking and then advanced by the swipes alone, so a move made by other code is
    // undone at the next step.
    void OnWake() override { m_PosBuffer = Object().Position(); }
    void OnStartMove(float) override {}
    void OnMove(float dx) override { Object().SetPosition(m_PosBuffer += kRight * dx); }
    void OnEndMove(float) override {}

private:
    Vec3 m_PosBuffer;
};

/// Goes to wherever the player taps.
class Player_Tap : public Component, public ITapController {
public:
    void OnTap(Vec3 position) override { Object().SetPosition(position); }
};

}  // namespace brindlemar::CustomPackages
