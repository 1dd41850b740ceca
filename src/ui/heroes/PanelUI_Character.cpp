/*
 * Shows the stats, prices and buttons of one hero together with the roster, and passes taps on the
 * deck, skill and upgrade buttons to CharacterManager without arguments. The panel does not
 * remember which hero it shows, so the manager has to know that. RegisterCharacter fills the
 * roster one entry at a time, and callers then reach an entry through GetCharacterUI to set its
 * lock, level or card progress.
 */
#include "ui/heroes/PanelUI_Character.h"

#include "engine/animation/ParticleEmitter.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/SoundManager.h"
#include "meta/heroes/CharacterManager.h"
#include "ui/heroes/CharacterUI.h"
#include "ui/heroes/FakeCharacterUI.h"

namespace brindlemar {

void PanelUI_Character::Describe(Fields& fields) {
    fields("nameText", m_NameText);
    fields("levelText", m_LevelText);
    fields("lifeText", m_LifeText);
    fields("damageText", m_DamageText);
    fields("descText", m_DescText);
    fields("celebrationFX", m_CelebrationFX);
    fields("topContainer", m_TopContainer);
    fields("normalTopHeight", m_NormalTopHeight);
    fields("skillTopHeight", m_SkillTopHeight);
    fields("bottomContainer", m_BottomContainer);
    fields("normalBottomHeight", m_NormalBottomHeight);
    fields("skillBottomHeight", m_SkillBottomHeight);
    fields("upgradeDescContainer", m_UpgradeDescContainer);
    fields("upgradeDescIcon", m_UpgradeDescIcon);
    fields("upgradeDescText", m_UpgradeDescText);
    fields("upgradeButton", m_UpgradeButton);
    fields("upgradeText", m_UpgradeText);
    fields("firstCurrencyIcon", m_FirstCurrencyIcon);
    fields("firstAmountText", m_FirstAmountText);
    fields("secondCurrencyContainer", m_SecondCurrencyContainer);
    fields("secondCurrencyIcon", m_SecondCurrencyIcon);
    fields("secondAmountText", m_SecondAmountText);
    fields("skillButton", m_SkillButton);
    fields("container", m_Container);
    fields("characterPrefab", m_CharacterPrefab);
    fields("fakeCharacterPrefab", m_FakeCharacterPrefab);
    fields.Handler("OnDeckButton", this, &PanelUI_Character::OnDeckButton);
    fields.Handler("OnSkillButton", this, &PanelUI_Character::OnSkillButton);
    fields.Handler("OnUpgradeButton", this, &PanelUI_Character::OnUpgradeButton);
}

void PanelUI_Character::Init(std::string_view name, std::string_view desc, const Sprite& upgradeIcon) {
    m_NameText->SetText(name);
    m_DescText->SetText(desc);
    m_UpgradeDescIcon->SetSprite(upgradeIcon);
}

void PanelUI_Character::EnableSkillLayout(bool enabled) {
    // Both boxes switch in the same call, so the top of one layout is not combined with the bottom
    // of the other.
    m_TopContainer->SetHeight(enabled ? m_SkillTopHeight : m_NormalTopHeight);
    m_BottomContainer->SetHeight(enabled ? m_SkillBottomHeight : m_NormalBottomHeight);
}

void PanelUI_Character::RefreshCharacterStats(std::string_view level, std::string_view life, std::string_view damage,
                                              bool showUpgradeDesc, std::string_view upgradeDesc) {
    m_LevelText->SetText(level);
    m_LifeText->SetText(life);
    m_DamageText->SetText(damage);
    m_UpgradeDescContainer->SetActive(showUpgradeDesc);
    // The description is ignored while its container is hidden; the label keeps its former text
    // until the next call that shows it.
    if (showUpgradeDesc) m_UpgradeDescText->SetText(upgradeDesc);
}

void PanelUI_Character::Celebrate() {
    m_CelebrationFX->Play();
}

void PanelUI_Character::EnableSkillButton(bool enabled) {
    // Toggles the button's whole object, so a hero without this button shows no greyed-out one in
    // its place.
    m_SkillButton->Object().SetActive(enabled);
}

void PanelUI_Character::EnableUpgradeButton(bool enabled) {
    m_UpgradeButton->Object().SetActive(enabled);
}

void PanelUI_Character::RefreshUpgradeButton(std::string_view label, const Sprite& icon, std::string_view amount,
                                             bool interactable) {
    m_UpgradeText->SetText(label);
    m_FirstCurrencyIcon->SetSprite(icon);
    m_FirstAmountText->SetText(amount);
    // Separate from EnableUpgradeButton, so a button can stay visible with its price while it is
    // not interactable.
    m_UpgradeButton->SetInteractable(interactable);
}

void PanelUI_Character::EnableUpgradeSecondCurrency(bool show, const Sprite& icon, std::string_view amount) {
    m_SecondCurrencyContainer->SetActive(show);
    // Written even when show is false, unlike the description in RefreshCharacterStats; the hidden
    // container keeps the values out of sight.
    m_SecondCurrencyIcon->SetSprite(icon);
    m_SecondAmountText->SetText(amount);
}

void PanelUI_Character::RegisterCharacter(const CharacterData& hero) {
    CharacterUI* entry = m_CharacterPrefab.Spawn(m_Container);
    // The size before appending is the new index: with two heroes registered, the third gets 2,
    // which is also its place in m_CharacterUIs. The entry sends this number to CharacterManager
    // when it is tapped.
    entry->Init(hero, Count(m_CharacterUIs));
    m_CharacterUIs.emplace_back(entry);
}

void PanelUI_Character::RegisterFakeCharacter(const Sprite& icon) {
    // The entry is not stored, so it takes no index and GetCharacterUI cannot reach it. The
    // heroes' indices stay the same however many silhouettes are added.
    m_FakeCharacterPrefab.Spawn(m_Container)->SetIcon(icon);
}

CharacterUI& PanelUI_Character::GetCharacterUI(int index) const {
    // An index without a registered hero makes at() throw std::out_of_range instead of reading
    // past the list.
    return *m_CharacterUIs.at(index);
}

void PanelUI_Character::OnDeckButton() {
    PlayUITap();
    CharacterManager::Instance()->OnDeckButton();
}

void PanelUI_Character::OnSkillButton() {
    PlayUITap();
    CharacterManager::Instance()->OnSkillButton();
}

void PanelUI_Character::OnUpgradeButton() {
    PlayUITap();
    CharacterManager::Instance()->OnUpgradeButton();
}

}  // namespace brindlemar
