/*
 * Declares the hero tab as a set of setters that hold no hero data. The stats and prices are
 * overwritten for whichever hero is to be shown, while the roster only grows, since no method here
 * removes entries; registering a hero twice would list it twice.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "ui/menu/PanelUI.h"

namespace brindlemar {

class Box;
class Button;
class CharacterData;
class CharacterUI;
class FakeCharacterUI;
class Image;
class Label;
class ParticleEmitter;

/// The hero tab: the highlighted hero on a pedestal with its stats and prices, over the row of all heroes.
class PanelUI_Character : public PanelUI {
public:
    void Describe(Fields& fields) override;

    void Init(std::string_view name, std::string_view desc, const Sprite& upgradeIcon);
    void EnableSkillLayout(bool enabled);
    // The stats arrive as finished text, so formatting them is the caller's job. The upgrade
    // description counts only when showUpgradeDesc is true.
    void RefreshCharacterStats(std::string_view level, std::string_view life, std::string_view damage,
                               bool showUpgradeDesc, std::string_view upgradeDesc);
    void Celebrate();

    void EnableSkillButton(bool enabled);
    void EnableUpgradeButton(bool enabled);
    void RefreshUpgradeButton(std::string_view label, const Sprite& icon, std::string_view amount, bool interactable);
    // A price in a single currency needs a call with show set to false, or the second amount set
    // for an earlier hero would stay visible.
    void EnableUpgradeSecondCurrency(bool show, const Sprite& icon, std::string_view amount);

    void RegisterCharacter(const CharacterData& hero);
    void RegisterFakeCharacter(const Sprite& icon);
    // The index counts registered heroes from 0, without the silhouettes.
    CharacterUI& GetCharacterUI(int index) const;

private:
    void OnDeckButton();
    void OnSkillButton();
    void OnUpgradeButton();

    Handle<Label> m_NameText;
    Handle<Label> m_LevelText;
    Handle<Label> m_LifeText;
    Handle<Label> m_DamageText;
    Handle<Label> m_DescText;
    Handle<ParticleEmitter> m_CelebrationFX;

    Handle<Box> m_TopContainer;
    // The normal and skill heights are read from the content in Describe; EnableSkillLayout
    // chooses between them.
    float m_NormalTopHeight = 0;
    float m_SkillTopHeight = 0;
    Handle<Box> m_BottomContainer;
    float m_NormalBottomHeight = 0;
    float m_SkillBottomHeight = 0;

    Handle<SceneObject> m_UpgradeDescContainer;
    Handle<Image> m_UpgradeDescIcon;
    Handle<Label> m_UpgradeDescText;
    Handle<Button> m_UpgradeButton;
    Handle<Label> m_UpgradeText;
    Handle<Image> m_FirstCurrencyIcon;
    Handle<Label> m_FirstAmountText;
    Handle<SceneObject> m_SecondCurrencyContainer;
    Handle<Image> m_SecondCurrencyIcon;
    Handle<Label> m_SecondAmountText;
    Handle<Button> m_SkillButton;

    Handle<SceneObject> m_Container;
    Template<CharacterUI> m_CharacterPrefab;
    Template<FakeCharacterUI> m_FakeCharacterPrefab;
    // Kept in order of registration. An entry's place equals the index it reports on a tap, so the
    // order must not change.
    std::vector<Handle<CharacterUI>> m_CharacterUIs;
};

}  // namespace brindlemar
