#pragma once

#include "engine/math/Vector.h"

namespace brindlemar {

class Control;
class Widget;

/// What lies under a point of the screen: screens from the topmost down, then world panels from the nearest.
namespace Pointer {

/// The topmost widget that takes the pointer there.
Widget* WidgetAt(Vec2 point);

/// The control that a tap there would reach, whether or not it is usable.
Control* ControlAt(Vec2 point);

/// Whether a widget is keeping the pointer away from the world.
bool IsOverWidget();

}  // namespace Pointer
}  // namespace brindlemar
