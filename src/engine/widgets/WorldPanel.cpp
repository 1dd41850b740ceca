/*
 * Sets design pixels as the unit for an object and its drawing.
 */
#include "engine/widgets/WorldPanel.h"

#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace brindlemar {

void WorldPanel::Describe(Fields&) {
    // Divides the scale already present, so a second call would shrink it again.
    Object().SetLocalScale(Object().LocalScale() / Vec3(kPixelsPerUnit, kPixelsPerUnit, 1));
}

void WorldPanel::Wrap(Painter& painter) {
    painter.UseDesignPixels();
}

}  // namespace brindlemar
