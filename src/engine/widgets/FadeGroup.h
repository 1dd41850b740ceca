#pragma once

#include "engine/widgets/Widget.h"

namespace brindlemar {

/// Fades, disables or lets the pointer through its object and everything below it.
class FadeGroup : public Widget {
public:
    void Describe(Fields& fields) override;
    void Wrap(Painter& painter) override;
    bool AdmitsPointer(Vec2) const override { return m_BlocksPointer; }

    float Opacity() const { return m_Opacity; }
    /// Kept within 0 and 1.
    void SetOpacity(float opacity);
    bool IsInteractable() const { return m_IsInteractable; }
    /// The controls of a group that is not interactable ignore the pointer, but keep their colours.
    void SetInteractable(bool interactable) { m_IsInteractable = interactable; }
    bool BlocksPointer() const { return m_BlocksPointer; }
    void SetBlocksPointer(bool blocks) { m_BlocksPointer = blocks; }

private:
    float m_Opacity = 1;
    bool m_IsInteractable = true;
    bool m_BlocksPointer = true;
};

}  // namespace brindlemar
