#pragma once

#include <string_view>
#include <vector>

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "foundation/View.h"

namespace brindlemar {

class AgeUI;
class Box;
class Image;
class Label;
class Row;
class ScrollView;

/// The ages of a timeline side by side, over a bar that is filled as far as the player has come.
class EvolutionTimelinePopup : public View<EvolutionTimelinePopup> {
public:
    void Describe(Fields& fields) override;

    void Clear();
    void RegisterAge(bool isLocked);
    void SetAgeIcon(int index, Sprite icon);
    void SetAgeTitle(int index, std::string_view title);
    void SetTimelineText(std::string_view text);
    void PlayAgeRevealAnim(int index);

    /// Both go to the node `index` and then the fraction `t` of the way to the next.
    void SetScrollValue(int index, float t);
    void SetBarFill(int index, float t);

    void SetScrollable(bool isScrollable);
    void EnableCloseButton(bool enabled);

private:
    void OnWake() override;
    void OnCloseButton();
    void RefreshAgeContainerLayout();
    float FractionAt(int index, float t) const;

    Handle<Box> m_PopupTr;
    Handle<ScrollView> m_ScrollRect;
    Handle<Image> m_ViewportImage;
    Handle<SceneObject> m_CloseButton;
    Handle<Label> m_TimelineText;
    Handle<Row> m_AgeContainerLayout;
    Template<AgeUI> m_AgeUIPrefab;
    Handle<Box> m_TimelineBarTr;
    Handle<Image> m_TimelineBarFill;

    std::vector<Handle<AgeUI>> m_AgeUIs;
};

}  // namespace brindlemar
