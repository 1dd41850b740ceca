/*
 * Declares a popup whose content comes from outside: it knows how to spawn, find and close rows,
 * while the caller decides what they say and which buttons show.
 */
#pragma once

#include <map>
#include <string>

#include "engine/content/Template.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "foundation/View.h"

namespace brindlemar {

class BenedictionUI;
class Box;
class Image;
class Label;

/// Lists the benedictions, a row for each.
class BenedictionPopup : public View<BenedictionPopup> {
public:
    void Describe(Fields& fields) override;

    void RegisterBenediction(const std::string& key, Sprite icon, std::string_view desc, std::string_view duration);
    // The reference lets the caller update the row directly, so the popup needs no setter for each
    // of the row's parts.
    BenedictionUI& GetBenedictionUI(const std::string& key) const;

    void SetHeaderText(std::string_view text);
    void SetBackColor(Color color);
    void EnableCloseButton(bool enabled);
    void EnableNoThanksButton(bool enabled);

private:
    void OnWake() override;
    void OnCloseButton();

    Handle<Label> m_HeaderText;
    Handle<Image> m_Background;
    Handle<SceneObject> m_CloseButton;
    Handle<SceneObject> m_NoThanksButton;
    Handle<Box> m_Container;
    Handle<SceneObject> m_BenedictionContainer;
    // Spawned once for each registered row, under m_BenedictionContainer.
    Template<BenedictionUI> m_BenedictionUIPrefab;
    float m_ContainerHeightWithoutShop = 0;

    // Sorted by key, not by the order of registration.
    std::map<std::string, Handle<BenedictionUI>> m_BenedictionUIs;
};

}  // namespace brindlemar
