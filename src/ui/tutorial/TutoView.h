#pragma once

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Anchor.h"
#include "foundation/View.h"
#include "ui/tutorial/TutoLine.h"

namespace brindlemar {

class Animator;
class Box;
class Image;
class Label;
class TutoHandUI;
class TutoMask;

/// The overlay that the tutorial's steps draw on: spotlights, pointing hands and the guide with his speech bubble.
class TutoView : public View<TutoView> {
public:
    enum class MaskKind { Highlight, Button };

    void Describe(Fields& fields) override;

    /// The filter keeps the pointer from every widget behind the overlay.
    void EnableInputFilter(bool enable) { m_InputFilter->SetActive(enable); }
    void EnableMaskContainer(bool enable);
    /// Keeps the spotlights and the guide out of sight while the filter still holds the pointer: for words that wait
    /// until what they speak of can be seen.
    void HoldBack(bool hold);
    bool IsHeldBack() const { return m_IsHeldBack; }
    /// The text takes the room of the button when there is none.
    void EnableValidationButton(bool enable);
    void SetTutoText(const TutoLine& line, TutoCharacterStance stance);

    /// Positions and sizes are the screen's design pixels.
    TutoMask& RegisterMask(Vec2 position, Vec2 size, MaskKind kind);
    void RegisterMask(const Box& target, Vec2 size, MaskKind kind);
    bool HasMasks() const { return !m_Masks.empty(); }
    /// The area, made shorter about its middle where it would reach over or come too near `other`.
    Bounds KeptClearOf(Bounds area, const Bounds& other) const;
    void ClearMasks();
    /// The caller starts it, which also puts it in place.
    TutoHandUI& RegisterHand();
    void ClearHands();

    void OnMaskButton() { onMaskButton.Raise(); }

    Event<> onMaskButton;
    Event<> onValidationButton;

private:
    void OnWake() override;
    void OnValidationButton() { onValidationButton.Raise(); }

    Handle<SceneObject> m_InputFilter;
    Handle<Box> m_TutoTextContainer;
    Handle<Animator> m_TutoTextAnimator;
    Handle<Label> m_TutoText;
    Insets m_TutoTextMargin;
    float m_ValidationButtonRoom = 0;
    float m_MaskClearance = 0;
    Handle<SceneObject> m_MaskContainer;
    Template<TutoMask> m_MaskPrefab;
    Handle<SceneObject> m_ValidationButton;
    Template<TutoHandUI> m_TutoHandPrefab;
    Handle<Image> m_CharacterImage;
    std::vector<Sprite> m_CharacterSprites;
    std::vector<Handle<TutoHandUI>> m_TutoHands;
    std::vector<Handle<TutoMask>> m_Masks;
    bool m_IsMaskContainerEnabled = false;
    bool m_IsHeldBack = false;
};

}  // namespace brindlemar
