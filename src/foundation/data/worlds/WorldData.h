#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "foundation/data/worlds/LevelData.h"

namespace brindlemar {

class WeaponData;
class WeaponShardableData;

/// An age of the campaign. The asset holds its shape; runs are played on a balanced copy.
class WorldData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    /// A copy whose waves and rewards carry the numbers of the world at that place in the campaign.
    WorldData GetBalancedWorld(int worldIndex) const;
    /// The names go round when there are more timelines than names.
    std::string GetLocalizedDisplayName(int timelineIndex) const;

    /// The level of the hero's life, which belongs to the world.
    int GetLifeLevel() const;
    void SetLifeLevel(int level) const;

    int m_Order = 0;
    std::string m_Key;
    std::string m_DefaultDisplayNameLocKey;
    std::vector<std::string> m_DisplayNameLocKeys;
    Sprite m_DisplayIcon;
    Sprite m_WeaponBannerSprite;
    Sprite m_WeaponSlotSprite;
    Color m_WeaponColor;
    std::vector<const WeaponData*> m_Weapons;
    std::vector<const WeaponShardableData*> m_WeaponShardables;
    std::vector<const EnemyData*> m_Enemies;
    std::vector<LevelData> m_Levels;
    /// Below "Worlds/Blockers/".
    std::string m_BlockerFolder;
};

}  // namespace brindlemar
