#include "run/controller/RunHero.h"

#include "battle/hero/CombatUnit_Character.h"
#include "battle/units/Teams.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/stats/CharacterModifier.h"
#include "run/cards/CardManager.h"
#include "run/controller/Campaign.h"
#include "run/controller/RunAnalytics.h"

namespace brindlemar {
namespace {

std::vector<const CharacterData*> AllHeroes() {
    return Content::Current().LoadFolder<CharacterData>("Characters");
}

}  // namespace

const CharacterData& RunHero::Selected() {
    return *std::ranges::min(AllHeroes(), {}, &CharacterData::m_Order);
}

void RunHero::Describe(Fields& fields) {
    fields("campaign", m_Campaign);
    fields("analytics", m_Analytics);
    fields("characterSpawnPos", m_CharacterSpawnPos);
}

void RunHero::Spawn(std::function<void(CombatUnit&)> onDie) {
    const CharacterData& data = Selected();
    const int unlockedCount = static_cast<int>(std::ranges::count_if(AllHeroes(), &CharacterData::IsUnlocked));
    m_Analytics->SetHero({unlockedCount, data.m_Key, data.GetLevel() + 1});

    const int worldIndex = m_Campaign->WorldIndex();
    m_Character = data.m_CharacterPrefab.SpawnAt(m_CharacterSpawnPos);
    m_Character->Init(ClampedAt(data.m_ModelPrefabs, worldIndex), worldIndex, m_Campaign->World(), data);
    Equip(data);
    m_Character->Play(kHeroTeam, kEnemyTeam, {}, std::move(onDie));
}

void RunHero::Equip(const CharacterData& data) {
    for (const auto& modifier : data.m_Modifiers) modifier->Apply(*m_Character, data.GetLevel());
    CardManager::Instance()->InitCards();
}

CombatUnit_Character* RunHero::Character() const {
    return m_Character;
}

float RunHero::XPosition() {
    if (m_Character) m_CharacterXPos = m_Character->Object().Position().x;
    return m_CharacterXPos.value_or(m_CharacterSpawnPos.x);
}

}  // namespace brindlemar
