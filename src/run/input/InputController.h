#pragma once

#include "engine/content/Fields.h"

namespace brindlemar::CustomPackages {

/// Base of the components that translate touches for a player component on the same object.
class InputController : public Component {
public:
    enum class PositionType { SCREEN, SCREEN_PERCENT, WORLD };

    void Describe(Fields& fields) override;

protected:
    virtual void OnTouchDown() {}
    virtual void OnTouch() {}
    virtual void OnTouchUp() {}

    /// The touch in the authored space. `wholeScreen` is what counts as 1 on each axis of `SCREEN_PERCENT`.
    Vec3 Position(Vec2 wholeScreen) const;

    /// The component that this controller drives; leaving it out is a mistake in the content.
    template <class Partner>
    Partner* FindPartner(Fields& fields) const {
        Partner* partner = Object().Get<Partner>();
        fields.Check(kTypeName<Partner>, partner != nullptr, "is needed on the controller's object");
        return partner;
    }

private:
    void OnWake() override;

    PositionType m_PositionType = PositionType::SCREEN;
};

}  // namespace brindlemar::CustomPackages
