/*
 * Hands the mesh to the painter with its sprite and paint; content describes only the latter two.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/Painter.h"

namespace brindlemar {

void MeshRenderer::Describe(Fields& fields) {
    Painted::Describe(fields);
    fields("sprite", m_Sprite);
}

void MeshRenderer::Draw(Painter& painter) {
    painter.DrawMesh(m_Mesh, m_Sprite, GetPaint());
}

}  // namespace brindlemar
