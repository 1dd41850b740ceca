#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Button;
class FadeGroup;
class Image;
class Label;
class LevelUpFlare;
class WeaponShardableData;

/// A collectible weapon on its tile, with its level and its shards. It remembers what it showed last, so that after a
/// summon it can count up to what the weapon has become.
class WeaponShardableUI : public Component {
public:
    /// The full display always shows damage and cooldown; the compact one only while it levels up.
    enum class Display { Compact, Full };

    void Describe(Fields& fields) override;

    /// The numbers are those of the weapon in that world.
    void Init(const WeaponShardableData& data, int worldIndex, Display display);
    const WeaponShardableData& GetData() const { return *m_Data; }
    void SetInteractable(bool interactable);
    void Refresh();
    /// Does nothing unless the weapon has gained a level or a shard since it was last shown.
    void PlayUpgradeAnim();

private:
    void OnActivate() override;
    void OnButtonTap();

    void StopUpgradeAnim();
    void CancelUpgradeAnim();
    void RefreshEquipedMark();
    void RefreshShards();
    void ShowLevel(int level);
    void ShowShards(int count, int goal, float fill);
    float ShownDamage(int level) const;
    void ShowStats(int level);

    Routine UpgradeAnim();
    Routine FillShards(int from, int to, int goal);
    Routine CountStatsUp(int fromLevel, int toLevel);
    /// From the icon at 0 to the numbers at 1. The full display only lets the time pass.
    Routine CrossFade(float from, float to);

    Handle<FadeGroup> m_IconGroup;
    Handle<Image> m_Icon;
    Handle<Image> m_Background;
    Handle<SceneObject> m_LockedContainer;
    Handle<Button> m_Button;
    Handle<SceneObject> m_EquipedContainer;
    Handle<Image> m_SelectionImage;
    Color m_SelectionNormalColor;
    Color m_SelectionHighlightColor;
    Handle<SceneObject> m_LevelContainer;
    Handle<Label> m_LevelText;
    Handle<FadeGroup> m_StatGroup;
    Handle<Label> m_DamageText;
    Handle<Label> m_CooldownText;
    Handle<SceneObject> m_ShardContainer;
    Handle<Label> m_ShardText;
    Handle<Image> m_ShardFill;
    Handle<LevelUpFlare> m_Flare;
    /// For a whole bar.
    float m_AnimShardFillDuration = 0;
    float m_AnimStatDelay = 0;

    const WeaponShardableData* m_Data = nullptr;
    bool m_FullDisplay = false;
    int m_WorldIndex = 0;
    int m_PreviousLevel = 0;
    int m_PreviousShardCount = 0;
    bool m_IsAnimating = false;
};

}  // namespace brindlemar
