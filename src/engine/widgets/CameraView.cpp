#include "engine/widgets/CameraView.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Box.h"

namespace brindlemar {

void CameraView::Describe(Fields& fields) {
    fields.Required("feed", m_Feed);
}

void CameraView::Draw(Painter& painter) {
    const Camera* camera = Camera::Feeding(m_Feed);
    // A view that stands in the world may be in its own camera's sight.
    if (!camera || m_IsDrawing) return;

    const Bounds area = Box::AreaOf(Object());
    painter.Clip(area);
    if (camera->Background().a > 0) painter.DrawRectangle(area, camera->Background());
    m_IsDrawing = true;
    m_List.PaintWorld(painter, *camera, camera->Projection(area.Center()));
    m_IsDrawing = false;
}

}  // namespace brindlemar
