/*
 * Spawns the selected hero, equips it and starts it, and answers where it is even when there is no
 * hero. Spawn takes the hero's data from CharacterManager and the world from Campaign, and tells
 * RunAnalytics about the hero before any wave can report it. Equip and XPosition work on the
 * character that Spawn stored.
 */
#include "run/controller/RunHero.h"

#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/Teams.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/stats/CharacterModifier.h"
#include "meta/bonuses/TimedBonusManager.h"
#include "meta/heroes/CharacterManager.h"
#include "meta/permacards/PermaCardManager.h"
#include "run/cards/CardManager.h"
#include "run/controller/Campaign.h"
#include "run/controller/ResumeRecord.h"
#include "run/controller/RunAnalytics.h"

namespace brindlemar {

void RunHero::Describe(Fields& fields) {
    fields("campaign", m_Campaign);
    fields("analytics", m_Analytics);
    fields("resume", m_Resume);
    fields("characterSpawnPos", m_CharacterSpawnPos);
}

void RunHero::Spawn(std::function<void(CombatUnit&)> onDie) {
    const CharacterManager& heroes = *CharacterManager::Instance();
    const CharacterData& data = heroes.GetSelectedCharacter();
    m_Analytics->SetHero({heroes.GetUnlockedCharacterCount(), data.m_Key, data.GetLevel() + 1});

    const int worldIndex = m_Campaign->WorldIndex();
    m_Character = data.m_CharacterPrefab.SpawnAt(m_CharacterSpawnPos);
    m_Character->Init(ClampedAt(data.m_ModelPrefabs, worldIndex), worldIndex, m_Campaign->World(), data);
    // Comes after Init, so that the bonuses act on a character that has its data, and before Play,
    // so that it starts with them applied.
    Equip(data);
    m_Character->Play(kHeroTeam, kEnemyTeam, {}, std::move(onDie));
}

// Needs m_Character to be set. The hero's own modifiers come first, with the level counted from 0,
// unlike the level sent to analytics; cards, permanent cards, skills and benedictions follow. The
// skills are also told whether the run is a resumed one.
void RunHero::Equip(const CharacterData& data) {
    for (const auto& modifier : data.m_Modifiers) modifier->Apply(*m_Character, data.GetLevel());
    CardManager::Instance()->InitCards();
    PermaCardManager::Instance()->ApplyPermaCardsOnCharacter(*m_Character);
    CharacterManager::Instance()->ApplySkills(*m_Character, m_Resume->IsResume());
    TimedBonusManager::Instance()->ApplyBenedictions(*m_Character);
}

CombatUnit_Character* RunHero::Character() const {
    return m_Character;
}

// The last x is refreshed only by calling this while the hero exists. Once it is gone, the answer
// is the x at the last such call; before any, it is the spawn point.
float RunHero::XPosition() {
    if (m_Character) m_CharacterXPos = m_Character->Object().Position().x;
    return m_CharacterXPos.value_or(m_CharacterSpawnPos.x);
}

}  // namespace brindlemar
