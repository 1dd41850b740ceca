#pragma once

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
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
    void EnableMaskContainer(bool enable) { m_MaskContainer->SetActive(enable); }
    void EnableValidationButton(bool enable) { m_ValidationButton->SetActive(enable); }
    void SetTutoText(const TutoLine& line, TutoCharacterStance stance);

    /// Positions and sizes are the screen's design pixels.
    TutoMask& RegisterMask(Vec2 position, Vec2 size, MaskKind kind);
    void RegisterMask(const Box& target, Vec2 size, MaskKind kind);
    bool HasMasks() const { return !m_Masks.empty(); }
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
    Handle<SceneObject> m_MaskContainer;
    Template<TutoMask> m_MaskPrefab;
    Handle<SceneObject> m_ValidationButton;
    Template<TutoHandUI> m_TutoHandPrefab;
    Handle<Image> m_CharacterImage;
    std::vector<Sprite> m_CharacterSprites;
    std::vector<Handle<TutoHandUI>> m_TutoHands;
    std::vector<Handle<TutoMask>> m_Masks;
};

}  // namespace brindlemar
