/*
 * Declares the setters of one roster entry, which keeps only an index to identify its hero, the
 * hero's data being read during Init alone. A new name, level, price or card count therefore
 * reaches the screen only through the matching setter.
 */
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class CharacterData;
class Image;
class Label;

/// A hero in the roster: its portrait with its level and cards or, while it is locked, its price.
class CharacterUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const CharacterData& hero, int index);
    void SetName(std::string_view name);
    void SetLocked(bool locked, const Sprite& icon, std::string_view price);
    void SetHighlighted(bool highlighted);
    void SetSelected(bool selected);
    // Visibility is separate from the value: SetLevel does not bring up a hidden level.
    void EnableLevel(bool enabled);
    void SetLevel(int level);
    // Leaves the bar and its numbers alone; those come from RefreshCardProgress.
    void EnableCardProgress(bool enabled, const Sprite& icon);
    void RefreshCardProgress(int have, int need);

private:
    void OnHighlightButton();

    Handle<Image> m_Icon;
    Handle<Label> m_NameText;
    Handle<SceneObject> m_LevelContainer;
    Handle<Label> m_LevelText;
    Handle<SceneObject> m_CardProgressContainer;
    Handle<Image> m_CardProgressIcon;
    Handle<Label> m_CardProgressText;
    Handle<Image> m_CardProgressFill;
    Handle<SceneObject> m_HighlightContainer;
    Handle<Image> m_BackgroundImage;
    // SetSelected picks one of these two background colours, while highlighting switches a
    // container of its own.
    Color m_NormalColor;
    Color m_SelectedColor;
    Handle<SceneObject> m_LockContainer;
    Handle<SceneObject> m_PriceContainer;
    Handle<Image> m_PriceCurrencyIcon;
    Handle<Label> m_PricePrice;
    // Sent with a tap so that CharacterManager can tell which entry was meant.
    int m_Index = 0;
};

}  // namespace brindlemar
