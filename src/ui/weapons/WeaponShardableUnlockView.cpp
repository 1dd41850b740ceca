/*
 * Spawns a card for each revealed weapon and pops them open in turn. Play adds to the list and
 * PopCards walks all of it, so Clear belongs before a new Play, or earlier cards would pop again.
 */
#include "ui/weapons/WeaponShardableUnlockView.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"
#include "foundation/sound/SoundManager.h"
#include "ui/weapons/WeaponShardableUnlockUI.h"
#include "ui/widgets/Entries.h"

namespace brindlemar {
namespace {

// Keeps the face from shrinking to nothing where the curve gives 0.
constexpr float kLeastScale = 0.01f;

}  // namespace

void WeaponShardableUnlockView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("container", m_Container);
    fields("weaponShardableUnlockUIPrefab", m_WeaponShardableUnlockUIPrefab);
    fields("unlockDelay", m_UnlockDelay);
    fields("scaleDuration", m_ScaleDuration);
    fields("scaleCurve", m_ScaleCurve);
    fields.Handler("OnCloseButton", this, &WeaponShardableUnlockView::OnCloseButton);
}

void WeaponShardableUnlockView::Clear() {
    ClearEntries(m_WeaponShardableUnlockUIs);
}

void WeaponShardableUnlockView::Play(const RevealedWeapons& weapons) {
    for (const auto& [weapon, isNew] : weapons) {
        m_WeaponShardableUnlockUIs.emplace_back(m_WeaponShardableUnlockUIPrefab.Spawn(m_Container))
            ->Init(*weapon, isNew);
    }
    Run(PopCards());
}

void WeaponShardableUnlockView::OnCloseButton() {
    PlayUITap();
    // Ends the pops still to come before the view is hidden.
    StopRoutines();
    Hide();
}

Routine WeaponShardableUnlockView::PopCards() {
    // A copy, since the member list may change while the loop waits between cards.
    const auto cards = m_WeaponShardableUnlockUIs;
    for (const auto& card : cards) {
        // Not awaited, so pops overlap when m_ScaleDuration is longer than m_UnlockDelay.
        Run(Pop(card));
        co_await RealSeconds(m_UnlockDelay);
    }
}

Routine WeaponShardableUnlockView::Pop(Handle<WeaponShardableUnlockUI> card) {
    card->PlayEffects();
    co_await OverRealTime(m_ScaleDuration, [this, card](float t) {
        card->SetFaceScale(Lerp(kLeastScale, 1.f, m_ScaleCurve.Evaluate(t)));
    });
}

}  // namespace brindlemar
