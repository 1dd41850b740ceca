#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Node;

/// A one-way stretch between two nodes. It is measured once, so its nodes may move together but never apart.
class Link : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    const Node& GetToNode() const { return *m_ToNode; }
    float GetLength() const;
    /// `t` runs from 0 at the start to 1 at the end.
    virtual Vec3 GetPositionByTime(float t) const = 0;
    Vec3 GetPositionByDistance(float distance) const;

protected:
    Vec3 From() const;
    Vec3 To() const;

private:
    virtual float Measure() const = 0;

    Handle<Node> m_FromNode;
    Handle<Node> m_ToNode;
    mutable std::optional<float> m_Length;
};

class Link_Straight : public Link {
public:
    Vec3 GetPositionByTime(float t) const override;

private:
    float Measure() const override { return glm::distance(From(), To()); }
};

/// A quadratic curve. Distance along it maps evenly to the curve's parameter, not to its arc.
class Link_Bezier : public Link {
public:
    void Describe(Fields& fields) override;
    Vec3 GetPositionByTime(float t) const override;

private:
    float Measure() const override;

    Handle<SceneObject> m_ControlTr;
};

/// A jump that takes no time.
class Link_Teleport : public Link {
public:
    Vec3 GetPositionByTime(float) const override { return To(); }

private:
    float Measure() const override { return 0; }
};

}  // namespace brindlemar
