#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

/// Roots a subtree that is laid out in design pixels and drawn over the world, in scene order.
class Screen final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// Higher orders are drawn later; equal ones in scene order.
    int Order() const { return m_Order; }

    /// The live screens from back to front.
    static std::vector<Screen*> InDrawOrder();
    /// The object's own screen, if it has one.
    static Screen* RootedAt(const SceneObject& object);

private:
    int m_Order = 0;
};

}  // namespace brindlemar
