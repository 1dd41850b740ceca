/*
 * Declares the surface of a card: Init takes the card data and how it is to be described, the
 * setters adjust what stands around it, and the Play methods start its animations. The widgets and
 * scene objects it works on are held as handles, next to the durations and curves of its pulse and
 * star animations. What belongs to the card being shown, as opposed to the layout, is kept in the
 * last three members.
 */
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Animator;
class Button;
class CardData;
class Image;
class Label;

/// A run card as the player sees it, on offer at a chest or listed in a hero's deck. What its description says before
/// the first line break is set large, as a headline.
class CardUI : public Component {
public:
    enum class DescriptionMode { CHOICE, DECK };

    // Starts as neither free nor affordable with an amount of 0, so a caller has to state
    // whichever of these facts holds.
    struct Price {
        bool isFree = false;
        bool isAffordable = false;
        int amount = 0;
    };

    void Describe(Fields& fields) override;

    void Init(const CardData& card, DescriptionMode mode, bool isByRV);
    void SetPickCount(int count);
    void EnableCurrencyContainer(bool isShown, const Price& price);
    void SetButtonEnabled(bool isEnabled);
    const CardData* GetCardData() const { return m_CardData; }

    void PlayDealAnim(float delay);
    /// The card stays enlarged.
    void PlaySelectAnim();
    void PlaySkipAnim();

private:
    // The element type of m_RarityUIs, with a Describe of its own because its fields are nested
    // inside those of the card.
    struct RarityUI {
        Sprite m_GlowSprite;
        Color m_HeadlineColor;
        std::vector<Handle<SceneObject>> m_ObjectsToEnable;

        void Describe(Fields& fields);
    };

    struct StarUI {
        Handle<SceneObject> m_EmptyStar;
        Handle<SceneObject> m_Star;

        void Describe(Fields& fields);
    };

    void OnSelect();
    void ShowRarity(int value);
    void ShowEmptyStars(int count);
    // The delay is taken by value, so it is still there when the routine resumes after its caller
    // has returned.
    Routine Deal(float delay);
    Routine Pulse();
    Routine PopStar();
    Routine DrawVeil();

    Handle<Image> m_Icon;
    Handle<Label> m_HeadlineText;
    Handle<Label> m_DescText;
    Handle<Image> m_Background;
    Handle<Button> m_Button;
    Handle<SceneObject> m_RVContainer;
    Handle<SceneObject> m_GlowContainer;
    Handle<Image> m_GlowImage;
    Handle<SceneObject> m_StarContainer;
    std::vector<RarityUI> m_RarityUIs;
    std::vector<StarUI> m_StarUIs;

    Handle<SceneObject> m_CurrencyContainer;
    Handle<Image> m_CurrencyBack;
    Color m_CurrencyBackBuyableColor;
    Handle<Image> m_CurrencyIcon;
    Handle<Label> m_CurrencyText;
    Handle<Label> m_CurrencyFreeText;

    Handle<Animator> m_Animator;
    Handle<SceneObject> m_PickFX;
    float m_PulseDuration = 0;
    float m_PulseFactor = 1;
    Curve m_PulseCurve;
    float m_StarDuration = 0;
    Curve m_StarCurve;
    Handle<Image> m_DarkFilter;

    // A plain pointer that keeps nothing alive: the card data must outlive its use here and by
    // those who call GetCardData. It is null until a card is set.
    const CardData* m_CardData = nullptr;
    bool m_IsByRV = false;
    int m_PickCount = 0;
};

}  // namespace brindlemar
