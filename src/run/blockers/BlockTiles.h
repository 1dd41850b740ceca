#pragma once

#include <vector>

#include "engine/render/Painted.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

class GridGPEntity;

/// Lays a tile on every block of an entity, taking its sprites in turn so that neighbours differ.
class BlockTiles : public Painted {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    Handle<GridGPEntity> m_Entity;
    std::vector<Sprite> m_Sprites;
};

}  // namespace brindlemar
