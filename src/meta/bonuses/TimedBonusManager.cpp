/*
 * Stands in front of the speed bonus and the blessings, so that callers need only this component.
 * It sets up the remote records when it wakes and checks both unlocks at every level load; the
 * other calls are handed straight on.
 */
#include "meta/bonuses/TimedBonusManager.h"

#include "engine/content/Fields.h"
#include "foundation/remote/FeatureRecords.h"
#include "meta/bonuses/ActiveCopy.h"
#include "meta/bonuses/Benedictions.h"
#include "meta/bonuses/SpeedBonus.h"
#include "run/GameManager.h"

namespace brindlemar {

void TimedBonusManager::Describe(Fields& fields) {
    fields("speed", m_Speed);
    fields("benedictions", m_Benedictions);
    fields.Required("rotationBonusData", m_RotationBonusData);
}

void TimedBonusManager::OnWake() {
    using namespace RemoteClasses;
    // Set up before any level load is heard, as the unlock checks read the speed and blessing
    // records.
    InitRecords<SpeedSystem, BenedictionSystem, RotationSystem>();
    m_RotationBonus = ActiveCopy(*m_RotationBonusData);
    Listen(GameManager::Instance()->onLevelLoaded, this, &TimedBonusManager::OnLevelLoaded);
}

// Both unlocks depend on the level in the save, so they are checked again each time.
void TimedBonusManager::OnLevelLoaded() {
    m_Speed->CheckSpeedUnlock();
    m_Benedictions->CheckBenedictionsUnlock();
}

void TimedBonusManager::OnSpeedButton() {
    m_Speed->CycleSpeedMode();
}

bool TimedBonusManager::IsSpeedActive() const {
    return m_Speed->IsActive();
}

void TimedBonusManager::RegisterBenedictionPopup() const {
    m_Benedictions->RegisterPopup();
}

void TimedBonusManager::ApplyBenedictions(CombatUnit& hero) const {
    m_Benedictions->Apply(hero);
}

float TimedBonusManager::GetBenedictionFactor(std::string_view heroStat) const {
    return m_Benedictions->GetHeroFactor(heroStat);
}

}  // namespace brindlemar
