/*
 * Reveals an offer by spawning its cards invisible and then popping them in one after another.
 * Play starts a single Reveal routine, which in turn starts a Pop on each card. Clear has to come
 * between two offers, because Play adds to the list and Reveal walks all of it.
 */
#include "ui/permacards/PermaCardUnlockView.h"

#include "engine/animation/ParticleEmitter.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"
#include "foundation/sound/SoundManager.h"
#include "meta/permacards/PermaCardManager.h"
#include "ui/permacards/PermaCardUnlockUI.h"
#include "ui/widgets/Entries.h"

namespace brindlemar {

namespace {

// The scale a pop starts from when the curve gives 0: tiny, but not zero.
constexpr float kSmallestScale = 0.01f;
/// A card is opaque after the first tenth of its pop.
constexpr float kFadeSpeed = 10;

}  // namespace

void PermaCardUnlockView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("container", m_Container);
    fields("soloCardPrefab", m_SoloCardPrefab);
    fields("soloCardUnlockScaleFactor", m_SoloCardUnlockScaleFactor);
    fields("multipleCardPrefab", m_MultipleCardPrefab);
    fields("unlockDelay", m_UnlockDelay);
    fields("scaleDuration", m_ScaleDuration);
    fields("scaleCurve", m_ScaleCurve);
    fields.Handler("OnClaimButton", this, &PermaCardUnlockView::OnClaimButton);
    fields.Handler("OnRerollButton", this, &PermaCardUnlockView::OnRerollButton);
}

void PermaCardUnlockView::Clear() {
    // Stopped first, since the routine walks the list that the next line empties.
    m_Reveal.Stop();
    ClearEntries(m_PermaCardUnlockUIs);
}

void PermaCardUnlockView::Play(const std::vector<const PermaCardData*>& cards) {
    // A single card gets its own prefab and final scale; several share the other prefab and end at
    // 1.
    const bool isSolo = cards.size() == 1;
    for (const PermaCardData* card : cards) {
        PermaCardUnlockUI* entry = (isSolo ? m_SoloCardPrefab : m_MultipleCardPrefab).Spawn(m_Container);
        entry->Init(*card);
        // The cards all exist from the start, so those still waiting their turn must not show.
        entry->SetAlpha(0);
        m_PermaCardUnlockUIs.emplace_back(entry);
    }
    m_Reveal = Run(Reveal(isSolo ? m_SoloCardUnlockScaleFactor : 1));
}

Routine PermaCardUnlockView::Reveal(float scale) {
    for (const Handle<PermaCardUnlockUI> card : m_PermaCardUnlockUIs) {
        // The card runs its own pop, so that a reroll ends both together.
        card->Run(Pop(card, scale));
        // Counts from the start of one pop to the start of the next. With a delay of 0.2 and a
        // duration of 0.5, the second card starts while the first is still growing.
        co_await RealSeconds(m_UnlockDelay);
    }
}

Routine PermaCardUnlockView::Pop(Handle<PermaCardUnlockUI> card, float scale) const {
    for (ParticleEmitter* emitter : card->Object().GetAllBelow<ParticleEmitter>()) emitter->Play();
    co_await OverRealTime(m_ScaleDuration, [this, card, scale](float t) {
        // At t = 0.05 the opacity is 0.5, and at t = 0.1 it reaches 1, while the scale follows its
        // curve for the whole duration.
        card->SetAlpha(kFadeSpeed * t);
        card->Object().SetLocalScale(Lerp(kSmallestScale, scale, m_ScaleCurve.Evaluate(t)));
    });
}

void PermaCardUnlockView::OnClaimButton() {
    PlayUITap();
    // The claim can come in the middle of a reveal; this keeps further cards from starting.
    StopRoutines();
    Hide();
    PermaCardManager::Instance()->OnClaimOfferButton();
}

void PermaCardUnlockView::OnRerollButton() {
    PlayUITap();
    PermaCardManager::Instance()->OnRerollOfferButton();
}

}  // namespace brindlemar
