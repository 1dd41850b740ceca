/*
 * Shows one age as locked or unlocked and animates the change between the two. SetLocked jumps
 * straight to either state, while PlayReveal starts the effects and runs Reveal, which moves
 * through the states in between. Both go through EnableGlows and SetLight, so the two ways agree
 * on how each state looks.
 */
#include "ui/evolution/AgeUI.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace brindlemar {
namespace {

// The scale at which the glow starts to grow, just above zero.
constexpr float kSmallestGlow = 0.01f;

}  // namespace

void AgeUI::Describe(Fields& fields) {
    fields("containerTr", m_ContainerTr);
    fields("icon", m_Icon);
    fields("iconGlowTr", m_IconGlowTr);
    fields("title", m_Title);
    fields("dot", m_Dot);
    fields("dotGlow", m_DotGlow);
    fields("lockedIconColor", m_LockedIconColor);
    fields("lockedDotColor", m_LockedDotColor);
    fields("unlockedDotColor", m_UnlockedDotColor);
    fields("revealAnimator", m_RevealAnimator);
    fields("revealFX", m_RevealFX);
    fields("revealDuration", m_RevealDuration);
    fields("revealScaleFactor", m_RevealScaleFactor);
    fields("revealScaleCurve", m_RevealScaleCurve);
    fields("revealGlowScaleCurve", m_RevealGlowScaleCurve);
}

void AgeUI::SetLocked(bool isLocked) {
    SetLight(isLocked ? 0 : 1);
    EnableGlows(!isLocked);
}

void AgeUI::SetIcon(Sprite icon) {
    m_Icon->SetSprite(icon);
}

void AgeUI::SetTitleText(std::string_view text) {
    m_Title->SetText(text);
}

void AgeUI::PlayReveal() {
    // A locked age has its glows switched off, so they must come on before Reveal scales the
    // icon's glow.
    EnableGlows(true);
    m_RevealAnimator->SetTrigger("Play");
    m_RevealFX->Play();
    Run(Reveal());
}

Routine AgeUI::Reveal() {
    co_await OverRealTime(m_RevealDuration, [this](float t) {
        // The clamp keeps the scale between 1 and the factor even where the curve overshoots. With
        // a factor of 1.2, a curve value of 0.5 gives 1.1.
        m_ContainerTr->SetLocalScale(Lerp(1.f, m_RevealScaleFactor, Clamp01(m_RevealScaleCurve.Evaluate(t))));
        m_IconGlowTr->SetLocalScale(Lerp(kSmallestGlow, 1.f, Clamp01(m_RevealGlowScaleCurve.Evaluate(t))));
        SetLight(t);
    });
    // The curves need not end at the resting size, so both scales are put back to 1 here.
    m_ContainerTr->SetLocalScale(1);
    m_IconGlowTr->SetLocalScale(1);
}

void AgeUI::EnableGlows(bool enabled) {
    m_IconGlowTr->SetActive(enabled);
    m_DotGlow->SetActive(enabled);
}

void AgeUI::SetLight(float light) {
    // The wash fades out as the light grows: a locked alpha of 0.8 becomes 0.6 at a light of 0.25
    // and 0 at 1, where the picture shows fully.
    m_Icon->SetWash(m_LockedIconColor.WithAlpha(m_LockedIconColor.a * (1 - light)));
    m_Dot->SetColor(Lerp(m_LockedDotColor, m_UnlockedDotColor, light));
}

}  // namespace brindlemar
