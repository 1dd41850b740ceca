#pragma once

#include "engine/content/DataAsset.h"
#include "engine/render/Sprite.h"
#include "foundation/stats/StatEffects.h"

namespace brindlemar {

/// A skill of a hero, bought with hero tokens. Its category is the hero's list that holds it.
class CharacterSkillData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    std::string m_Key;
    int m_HeroTokenPrice = 0;
};

/// A skill that changes the hero's stats when a run starts.
class CharacterStatSkillData : public CharacterSkillData {
public:
    void Describe(Fields& fields) override;

    void ApplyOnLaunch(CombatUnit& hero) const { m_Effects.Apply(hero); }
    std::string GetLocalizedTitle() const;
    std::string GetLocalizedFormatedDesc() const;

    std::string m_TitleLocKey;
    Sprite m_Icon;
    std::string m_DescLocKey;
    StatEffects m_Effects;
};

/// A skill that names a card of the hero's deck.
class CharacterCardSkillData : public CharacterSkillData {
public:
    void Describe(Fields& fields) override;

    std::string m_CardKey;
};

class CharacterTalentData : public CharacterStatSkillData {};

/// Serves every hero once it is bought.
class CharacterUpgradeAllData : public CharacterStatSkillData {};

/// Its card is picked at the start of each run.
class CharacterStartingCardData : public CharacterCardSkillData {};

/// Its card may be offered during the run.
class CharacterUltimateCardData : public CharacterCardSkillData {};

}  // namespace brindlemar
