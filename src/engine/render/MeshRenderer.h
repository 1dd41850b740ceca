#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Painted.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

/// Shows a mesh built at run time, covered with a repeating sprite or else in plain colour.
class MeshRenderer : public Painted {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    const Mesh& GetMesh() const { return m_Mesh; }
    void SetMesh(Mesh mesh) { m_Mesh = std::move(mesh); }

private:
    Mesh m_Mesh;
    Sprite m_Sprite;
};

}  // namespace brindlemar
