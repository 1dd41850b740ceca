#pragma once

#include <vector>

#include "engine/scene/Handle.h"

namespace brindlemar {

class GridGPObject;
class GridGPSlot;

/// The cells that `piece` would cover in the places where it starts or continues a weapon's chain.
std::vector<Handle<GridGPSlot>> FindSelectorSlots(const GridGPObject& piece);

}  // namespace brindlemar
