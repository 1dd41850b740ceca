/*
 * Declares the button that the view spawns for an upgrade; it keeps no pointer to the upgrade's
 * data, only an index.
 */
#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class Button;
class Image;
class IncrementalData;
class Label;

/// One upgrade of the demo: its name, step, value and price.
class IncrementalButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int index, const IncrementalData& data);
    // The caller works out every figure; the button only displays them.
    void Refresh(int step, int price, std::string_view valueText, bool isBuyable, bool isMax);

private:
    void OnButtonTap();

    Handle<Label> m_NameText;
    Handle<SceneObject> m_PriceContainer;
    Handle<Label> m_PriceText;
    Handle<Label> m_StepText;
    Handle<Image> m_Icon;
    Handle<Label> m_ValueText;
    Handle<Button> m_Button;
    // Place in the view's list of entries, set by Init.
    int m_Index = 0;
};

}  // namespace brindlemar
