#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/Template.h"

namespace brindlemar {

class CharacterModel;
class CombatUnit;

/// A kind of enemy, or a boss: its unit and the looks it may wear.
class EnemyData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    int m_Index = 0;
    bool m_IsBoss = false;
    std::string m_BossNameLocKey;
    Template<CombatUnit> m_EnemyPrefab;
    std::vector<Template<CharacterModel>> m_ModelPrefabs;
};

}  // namespace brindlemar
