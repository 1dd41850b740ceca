/*
 * Draws one sprite centred on each block of an entity's shape, at the sprite's own size in units.
 */
#include "run/blockers/BlockTiles.h"

#include "engine/content/Fields.h"
#include "engine/render/Painter.h"
#include "run/board/GridGPEntity.h"

namespace brindlemar {

void BlockTiles::Describe(Fields& fields) {
    Painted::Describe(fields);
    fields("entity", m_Entity);
    fields("sprites", m_Sprites);
    fields.Check("sprites", !m_Sprites.empty(), "needs an entry");
}

void BlockTiles::Draw(Painter& painter) {
    const BlockShape& shape = m_Entity->GetShape();
    SpriteStyle style;
    style.paint = GetPaint();
    for (const Vec2i& block : shape.Blocks()) {
        // With three sprites, blocks (0,0), (1,0), (0,1) and (1,1) take sprites 0, 1, 2 and 0.
        const Sprite& sprite = m_Sprites[(block.x + 2 * block.y) % m_Sprites.size()];
        painter.DrawSprite(sprite, Bounds::Around(shape.ToLocal(block), sprite.Size() / kPixelsPerUnit), style);
    }
}

}  // namespace brindlemar
