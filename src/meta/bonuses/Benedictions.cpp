/*
 * On waking, turns each raw bonus into an active copy at its top level and registers it with the
 * menu and the popup. A blessing's place in `m_Benedictions` is also its index on the menu, while
 * its key finds both its popup row and the stat it multiplies. `CheckBenedictionsUnlock` opens the
 * feature and redraws the rows. `Apply` and `GetHeroFactor` read the same table of stats, so what
 * screens show agrees with what the hero is sent, and neither asks about the unlock.
 */
#include "meta/bonuses/Benedictions.h"

#include <algorithm>

#include "battle/units/CombatUnit.h"
#include "engine/content/Fields.h"
#include "foundation/localization/Texts.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/save/SaveManager.h"
#include "meta/bonuses/ActiveCopy.h"
#include "run/GameManager.h"
#include "ui/bonuses/BenedictionPopup.h"
#include "ui/bonuses/BenedictionUI.h"
#include "ui/menu/PreparationView.h"

namespace brindlemar {
namespace {

// One saved flag stands for all the blessings together.
constexpr std::string_view kUnlockKey = "IncrementalTimedBonuses";

/// The stat that each blessing multiplies, on the hero or on the run.
struct Blessed {
    std::string_view key;
    std::string_view stat;
    bool onHero;
};
constexpr Blessed kBlessed[] = {
    {"DamageUp", "Damage", true}, {"LifeUp", "TotalLife", true}, {"RewardUp", "SCInGameMult", false}};

// Gives null for a key without a row; `Apply` and `GetHeroFactor` then pass over that blessing.
const Blessed* FindBlessed(std::string_view key) {
    const auto found = std::ranges::find(kBlessed, key, &Blessed::key);
    return found == std::ranges::end(kBlessed) ? nullptr : &*found;
}

}  // namespace

void Benedictions::Describe(Fields& fields) {
    fields("unlockBenedictionBattleIndex", m_UnlockBenedictionBattleIndex);
    fields.Required("rawBenedictions", m_RawBenedictions);
    fields("benedictionNormalBackColor", m_BenedictionNormalBackColor);
    fields.Required("benedictionUnlockIcon", m_BenedictionUnlockIcon);
}

void Benedictions::OnWake() {
    for (const TimedBonusData_Incremental* raw : m_RawBenedictions) {
        // The count before the push is the index of the blessing being added, 0 for the first.
        // `RefreshBenedictions` colours the icons by the same index, so the push has to stay at
        // the end of the loop.
        PreparationView::Instance()->SetBenedictionIcon(Count(m_Benedictions), raw->m_Icon);
        BenedictionPopup::Instance()->RegisterBenediction(raw->m_Key, raw->m_Icon, raw->GetLocalizedDesc(),
                                                          raw->GetDurationStr());
        // Levels count from zero, so the top one of 10 is 9. It is set before the copy is made, as
        // `ActiveCopy` loads the state.
        raw->SetLevel(raw->GetLevelCount() - 1);
        m_Benedictions.push_back(ActiveCopy(*raw));
    }
}

void Benedictions::CheckBenedictionsUnlock() const {
    const SaveManager& save = *SaveManager::Instance();
    const bool isEnabled = RemoteClasses::BenedictionSystem::GetConfig().enableSystem;
    // The saved flag is tested so that the popups are registered once and not at each check.
    if (isEnabled && !save.IsTimedBonusUnlocked(kUnlockKey) && save.GetLevel() >= m_UnlockBenedictionBattleIndex)
        Unlock();
    // The flag is read again, so a feature unlocked just above gets its button in the same call.
    // With the system switched off the button is hidden, even for a player who had unlocked it.
    PreparationView::Instance()->EnableBenedictionButton(isEnabled && save.IsTimedBonusUnlocked(kUnlockKey));
    RefreshBenedictions();
}

void Benedictions::Unlock() const {
    SaveManager::Instance()->SetTimedBonusUnlocked(kUnlockKey, true);
    PopupManager::Instance()->RegisterFeatureUnlockPopup(GetTranslation("l_blessings"), GetTranslation("newUnlock"),
                                                         m_BenedictionUnlockIcon);
    RegisterPopup();
}

void Benedictions::RegisterPopup() const {
    PopupManager::Instance()->RegisterBenedictionPopup({.m_HeaderText = GetTranslation("l_blessings"),
                                                        .m_BackColor = m_BenedictionNormalBackColor,
                                                        .m_EnableCloseButton = true,
                                                        .m_EnableNoThanksButton = false});
}

void Benedictions::RefreshBenedictions() const {
    for (int i = 0; i < Count(m_Benedictions); ++i) {
        const TimedBonusData_Incremental& benediction = m_Benedictions[i];
        const int level = benediction.GetLevel();
        BenedictionUI& row = BenedictionPopup::Instance()->GetBenedictionUI(benediction.m_Key);
        row.SetLevel(level, true);
        // The value is a multiplier and the text shows only its gain: 1.25 reads "+25%". Rounding
        // takes out the small error of the float.
        row.SetValueText(fmt::format("+{}%", RoundToInt((benediction.GetValue(level) - 1) * 100)));
        row.EnableDurationText(false);
        // No count, no duration and a full bar: the row shows a blessing that does not run out.
        row.SetCount("");
        row.SetFill(1);
        row.SetActive(true, benediction.m_ActiveColor);
        row.SetRemTime(GetTranslation("blessing_activated"));
        PreparationView::Instance()->SetBenedictionColor(i, benediction.m_ButtonColor);
    }
}

void Benedictions::Apply(CombatUnit& hero) const {
    for (const TimedBonusData_Incremental& benediction : m_Benedictions) {
        const Blessed* blessed = FindBlessed(benediction.m_Key);
        if (!blessed) continue;
        const float value = benediction.GetValue(benediction.GetLevel());
        if (blessed->onHero) {
            hero.SendStatModifier(blessed->stat, value, ModifierType::MULTIPLIER);
        } else {
            // `RewardUp` belongs to the run rather than to the hero, so it goes to the game
            // manager.
            GameManager::Instance()->SendStatModifier(blessed->stat, value, ModifierType::MULTIPLIER);
        }
    }
}

float Benedictions::GetHeroFactor(std::string_view stat) const {
    // Starting from 1 leaves a stat without a blessing unchanged. Run stats are passed over, so
    // "SCInGameMult" gives 1 as well.
    float factor = 1;
    for (const TimedBonusData_Incremental& benediction : m_Benedictions) {
        const Blessed* blessed = FindBlessed(benediction.m_Key);
        if (blessed && blessed->onHero && blessed->stat == stat) factor *= benediction.GetValue(benediction.GetLevel());
    }
    return factor;
}

}  // namespace brindlemar
