/*
 * Triggers a chest's animations and, on opening, spawns an effect and reports back, each after its
 * own delay.
 */
#include "run/level/Chest.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void Chest::Describe(Fields& fields) {
    fields("animator", m_Animator);
    fields.Required("playTrigger", m_PlayTrigger);
    fields.Required("openTrigger", m_OpenTrigger);
    fields("openDelay", m_OpenDelay);
    fields("fxDelay", m_FXDelay);
    fields("fxPrefab", m_FXPrefab);
}

void Chest::Play() {
    m_Animator->SetTrigger(m_PlayTrigger);
}

void Chest::Open(std::function<void()> onOpened) {
    m_Animator->SetTrigger(m_OpenTrigger);
    // Both delays count from here and not from each other: with 0.5 for the effect and 2 for
    // opening, the report comes after 2 seconds, not 2.5.
    Run(BurstAfterDelay());
    Run(ReportAfterDelay(std::move(onOpened)));
}

Routine Chest::BurstAfterDelay() {
    co_await GameSeconds(m_FXDelay);
    m_FXPrefab.SpawnAt(Object().Position());
}

Routine Chest::ReportAfterDelay(std::function<void()> onOpened) {
    co_await GameSeconds(m_OpenDelay);
    // Called without a check, so Open needs a real callback: calling an empty std::function
    // throws.
    onOpened();
}

}  // namespace brindlemar
