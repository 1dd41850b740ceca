/*
 * Draws a weapon's tile and animates its growth. Init binds the weapon and must come first, since
 * all drawing reads m_Data; Refresh then shows the present state at once. The m_Previous fields
 * hold what was last shown, and PlayUpgradeAnim compares them with the weapon to see whether there
 * is anything to count up. UpgradeAnim fills the shard bar level by level, then CountStatsUp swaps
 * the icon for damage and cooldown. m_IsAnimating tells OnActivate that a run was cut short.
 */
#include "ui/weapons/WeaponShardableUI.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/localization/Texts.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/stats/StatTexts.h"
#include "meta/bonuses/TimedBonusManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "run/GameManager.h"
#include "ui/weapons/LevelUpFlare.h"

namespace brindlemar {
namespace {

// A goal of 0 or less gives a full bar instead of a division by zero; 3 shards of 10 give 0.3.
float Share(int count, int goal) {
    return goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) : 1;
}

std::string InBonusColor(std::string_view text) {
    return fmt::format("<color=#{}>{}</color>", GameManager::Instance()->GetBonusColorStr(), text);
}

}  // namespace

void WeaponShardableUI::Describe(Fields& fields) {
    fields("iconGroup", m_IconGroup);
    fields("icon", m_Icon);
    fields("background", m_Background);
    fields("lockedContainer", m_LockedContainer);
    fields("button", m_Button);
    fields("equipedContainer", m_EquipedContainer);
    fields("selectionImage", m_SelectionImage);
    fields("selectionNormalColor", m_SelectionNormalColor);
    fields("selectionHighlightColor", m_SelectionHighlightColor);
    fields("levelContainer", m_LevelContainer);
    fields("levelText", m_LevelText);
    fields("statGroup", m_StatGroup);
    fields("damageText", m_DamageText);
    fields("cooldownText", m_CooldownText);
    fields("shardContainer", m_ShardContainer);
    fields("shardText", m_ShardText);
    fields("shardFill", m_ShardFill);
    fields("flare", m_Flare);
    fields("animShardFillDuration", m_AnimShardFillDuration);
    fields("animStatDelay", m_AnimStatDelay);
    fields.Handler("OnButtonTap", this, &WeaponShardableUI::OnButtonTap);
}

void WeaponShardableUI::Init(const WeaponShardableData& data, int worldIndex, Display display) {
    // This must come before m_Data changes, because a running animation reads m_Data on each frame
    // and would mix the numbers of two weapons. Init with the same weapon lets the animation go
    // on.
    if (m_Data != &data) StopUpgradeAnim();
    m_Data = &data;
    m_WorldIndex = worldIndex;
    m_FullDisplay = display == Display::Full;
    m_PreviousLevel = data.GetLevel();
    m_PreviousShardCount = data.GetShardCount();
    m_Icon->SetSprite(data.m_Icon);
    m_Background->SetColor(UpgradeManager::Instance()->GetWeaponShardableTierColor(data.m_TierIndex));
}

void WeaponShardableUI::SetInteractable(bool interactable) {
    m_Button->SetInteractable(interactable);
}

void WeaponShardableUI::Refresh() {
    CancelUpgradeAnim();
    m_PreviousLevel = m_Data->GetLevel();
    m_PreviousShardCount = m_Data->GetShardCount();
    m_StatGroup->Object().SetActive(m_FullDisplay);
    if (m_FullDisplay) ShowStats(m_PreviousLevel);

    const bool isUnlocked = m_Data->IsUnlocked();
    m_LevelContainer->SetActive(isUnlocked);
    m_ShardContainer->SetActive(isUnlocked);
    m_LockedContainer->SetActive(!isUnlocked);
    ShowLevel(m_PreviousLevel);
    RefreshEquipedMark();
    RefreshShards();
}

void WeaponShardableUI::PlayUpgradeAnim() {
    if (m_Data->GetLevel() <= m_PreviousLevel && m_Data->GetShardCount() <= m_PreviousShardCount) return;
    // Stopping alone could leave a half-faded icon or open stats behind, so the cancel that
    // follows puts the tile back at rest before the new run.
    StopUpgradeAnim();
    CancelUpgradeAnim();
    m_IsAnimating = true;
    Run(UpgradeAnim());
}

// Refresh draws the final state instead of resuming, and records the new level and shards as
// shown, so the lost animation is not replayed.
void WeaponShardableUI::OnActivate() {
    // Hiding the widget ended its animation wherever that had got to.
    if (std::exchange(m_IsAnimating, false)) Refresh();
}

void WeaponShardableUI::OnButtonTap() {
    PlayUITap();
    UpgradeManager::Instance()->OnWeaponShardableButtonTap(*m_Data, m_WorldIndex);
}

void WeaponShardableUI::StopUpgradeAnim() {
    StopRoutines();
    m_Flare->StopRoutines();
    m_IsAnimating = false;
}

// The full display resets only the flare, since its stats stay visible and its icon does not fade.
void WeaponShardableUI::CancelUpgradeAnim() {
    m_Flare->Rest();
    if (m_FullDisplay) return;
    m_IconGroup->SetOpacity(1);
    m_StatGroup->SetOpacity(0);
    m_StatGroup->Object().SetActive(false);
    RefreshEquipedMark();
}

// The marks are for an unlocked weapon in the compact display; otherwise the colour is the normal
// one and the equipped mark is hidden.
void WeaponShardableUI::RefreshEquipedMark() {
    const UpgradeManager& upgrades = *UpgradeManager::Instance();
    const bool isMarkable = !m_FullDisplay && m_Data->IsUnlocked();
    const bool isSelected = isMarkable && upgrades.IsWeaponShardableSelected(*m_Data);
    m_SelectionImage->SetColor(isSelected ? m_SelectionHighlightColor : m_SelectionNormalColor);
    m_EquipedContainer->SetActive(isMarkable && upgrades.IsWeaponShardableEquiped(*m_Data));
}

void WeaponShardableUI::RefreshShards() {
    if (m_Data->IsMax()) {
        m_ShardText->SetText(GetTranslation("l_max"));
        m_ShardFill->SetFill(0);
        return;
    }
    const int count = m_Data->GetShardCount();
    const int goal = m_Data->GetShardGoal();
    ShowShards(count, goal, Share(count, goal));
}

// Levels count from 0 but are shown from 1, so level 4 reads 5. The saturating sum keeps the
// largest int from overflowing.
void WeaponShardableUI::ShowLevel(int level) {
    m_LevelText->SetText(std::to_string(SaturatingAdd(level, 1)));
}

void WeaponShardableUI::ShowShards(int count, int goal, float fill) {
    m_ShardText->SetText(fmt::format("{}/{}", count, goal));
    m_ShardFill->SetFill(fill);
}

float WeaponShardableUI::ShownDamage(int level) const {
    // What a hit does in a run, blessings included.
    return m_Data->GetDamage(m_WorldIndex, level) * TimedBonusManager::Instance()->GetBenedictionFactor("Damage");
}

void WeaponShardableUI::ShowStats(int level) {
    m_DamageText->SetText(FormatDamage(ShownDamage(level)));
    m_CooldownText->SetText(m_Data->GetFormatedCooldown(m_WorldIndex, level));
}

// Going from level 2 with 3 shards to level 4 with 5, the bar runs from 3 to the goal of level 2,
// from 0 to the goal of level 3, then from 0 to 5 against the goal of level 4. A gain of shards
// alone skips the loop and the stats.
Routine WeaponShardableUI::UpgradeAnim() {
    const int fromLevel = m_PreviousLevel;
    const int toLevel = m_Data->GetLevel();
    const int toShards = m_Data->GetShardCount();
    int shards = m_PreviousShardCount;
    for (int level = fromLevel; level < toLevel; ++level) {
        const int goal = m_Data->GetShardGoal(level);
        co_await FillShards(shards, goal, goal);
        PlaySFX("CardChoice");
        ShowLevel(level + 1);
        m_Flare->Play();
        shards = 0;
    }
    if (shards < toShards) co_await FillShards(shards, toShards, m_Data->GetShardGoal(toLevel));
    RefreshShards();
    if (fromLevel < toLevel) co_await CountStatsUp(fromLevel, toLevel);
    // Written only once everything has been shown, so a run that PlayUpgradeAnim stops and
    // restarts counts again from the same starting point.
    m_PreviousLevel = toLevel;
    m_PreviousShardCount = toShards;
    m_IsAnimating = false;
}

// The time follows the part of the bar covered: from 3 to 10 of 10 takes 0.7 of the full duration,
// and halfway the bar is at 0.65 with the text rounded down to 6/10. The lambda must copy start
// and end, because this function returns before the routine has run.
Routine WeaponShardableUI::FillShards(int from, int to, int goal) {
    const float start = Share(from, goal);
    const float end = Share(to, goal);
    return OverRealTime((end - start) * m_AnimShardFillDuration, [=, this](float t) {
        const float fill = Lerp(start, end, t);
        ShowShards(FloorToInt(fill * static_cast<float>(goal)), goal, fill);
    });
}

// Six stages of m_AnimStatDelay each: fade in, hold, count, hold in the bonus colour, hold in the
// plain colour, fade out. A delay of 0.5 makes 3 seconds. The old stats are set before the group
// is switched on, so no stale numbers appear.
Routine WeaponShardableUI::CountStatsUp(int fromLevel, int toLevel) {
    ShowStats(fromLevel);
    m_StatGroup->Object().SetActive(true);
    m_EquipedContainer->SetActive(false);
    co_await CrossFade(0, 1);
    co_await RealSeconds(m_AnimStatDelay);
    co_await OverRealTime(m_AnimStatDelay, [=, this](float t) {
        const WeaponShardableData& data = *m_Data;
        const float damage = Lerp(ShownDamage(fromLevel), ShownDamage(toLevel), t);
        const float cooldown =
            Lerp(data.GetCooldown(m_WorldIndex, fromLevel), data.GetCooldown(m_WorldIndex, toLevel), t);
        m_DamageText->SetText(InBonusColor(FormatDamage(damage)));
        m_CooldownText->SetText(InBonusColor(FormatCooldown(cooldown)));
    });
    co_await RealSeconds(m_AnimStatDelay);
    ShowStats(toLevel);
    co_await RealSeconds(m_AnimStatDelay);
    co_await CrossFade(1, 0);
    m_StatGroup->Object().SetActive(m_FullDisplay);
    RefreshEquipedMark();
}

Routine WeaponShardableUI::CrossFade(float from, float to) {
    return OverRealTime(m_AnimStatDelay, [=, this](float t) {
        if (m_FullDisplay) return;
        m_StatGroup->SetOpacity(Lerp(from, to, t));
        // Derived from the other group so that the two opacities add up to 1 throughout the fade.
        m_IconGroup->SetOpacity(1 - m_StatGroup->Opacity());
    });
}

}  // namespace brindlemar
