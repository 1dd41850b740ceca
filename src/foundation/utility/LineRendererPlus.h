#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

/// Lays a flat ribbon along a line of points, with its picture repeating along it.
class LineRendererPlus : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPositions(std::vector<Vec3> positions) { m_Positions = std::move(positions); }
    const std::vector<Vec3>& Positions() const { return m_Positions; }
    /// Gives the mesh to the object's `MeshRenderer`, adding one if need be.
    void Generate();

private:
    bool m_DoubleFace = false;
    /// Half the ribbon's width.
    float m_Thickness = 1;
    std::vector<Vec3> m_Positions;
};

}  // namespace brindlemar
