#pragma once

#include "engine/content/Fields.h"
#include "foundation/View.h"

namespace brindlemar {

/// A choice of weapons that is only for show: whichever is picked, it closes.
class CPIWeaponChoiceView : public View<CPIWeaponChoiceView> {
public:
    void Describe(Fields& fields) override {
        View::Describe(fields);
        fields.Handler("OnChoiceButton", this, &CPIWeaponChoiceView::OnChoiceButton);
    }

private:
    void OnChoiceButton() { Hide(); }
};

}  // namespace brindlemar
