#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class Label;
class UpgradeButton;
struct UpgradeOffer;

/// Base of the lists of weapon upgrades that end with the hero's life.
class SubPanelUI_Life : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLife(std::string_view text);
    void RefreshLifeButton(const UpgradeOffer& offer);

private:
    void OnStart() override;
    void OnLifeButton();

    Handle<Label> m_LifeText;
    Handle<UpgradeButton> m_LifeButton;
};

}  // namespace brindlemar
