#pragma once

#include <optional>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/scene/Component.h"

namespace brindlemar {

/// One or more boxes that rays can hit, on its object's layer, for as long as the component is live.
class BoxCollider : public Component {
public:
    /// In the object's local space.
    struct Volume {
        Vec3 center;
        Vec3 size{1, 1, 0.1f};

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    void SetBoxes(std::vector<Volume> boxes) { m_Boxes = std::move(boxes); }

    /// How far along a ray in the world its nearest box lies.
    std::optional<float> DistanceAlong(const Ray& ray) const;

private:
    std::vector<Volume> m_Boxes{Volume()};
};

}  // namespace brindlemar
