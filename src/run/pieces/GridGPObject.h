#pragma once

#include <span>

#include "engine/content/Template.h"
#include "run/board/GridGPEntity.h"

namespace brindlemar {

class CombatUnit_CharacterWeapon;
class GridGPDropSlot;
class GridGPObjectAction;
class GridGPObjectData;
class PieceFace;

/// A piece: what the player buys, drags, merges and sells. Bullets enter it through any block with an open left side
/// and leave through every block with an open right side; every so many hits it plays its actions.
class GridGPObject : public GridGPEntity {
public:
    enum class DisplayType { NOTHING, ADDITIONER, COUNT_TO_PLAY };
    static constexpr int kNoMergeLevel = -1;

    /// Makes a piece under the board, attached to nothing.
    static GridGPObject& Create(const Template<GridGPEntity>& prefab, const GridGPObjectData& data);

    void Describe(Fields& fields) override;
    void OnWake() override;

    void SetData(const GridGPEntityData* data) override;
    const GridGPObjectData* GetData() const { return m_Data; }
    int GetRotationIndex() const { return m_RotationIndex; }
    void SetRotationIndex(int index) { m_RotationIndex = index; }
    int GetMergeLevel() const;
    void SetMergeLevel(int level);

    /// Indexes among all its blocks.
    const std::vector<int>& GetInBlocks() const { return m_InBlocks; }
    const std::vector<Handle<GridGPBlock>>& GetOutBlocks() const { return m_OutBlocks; }
    /// Which of its entry blocks covers `cell`; -1 when none does.
    int GetInBlockSlot(const GridGPSlot& cell) const;

    /// Rests in the drop slot or covers cells from `cell`, whichever is given.
    void Attach(GridGPDropSlot* dropSlot, GridGPSlot* cell, bool immediate);
    void Detach() override;
    void GoToAttachPos() override;
    GridGPDropSlot* GetDropSlot() const { return m_AttachedDropSlot; }
    GridGPDropSlot* GetPreviousDropSlot() const { return m_PreviousDropSlot; }
    /// Goes back to where it was taken from; if that was taken meanwhile, to a free drop slot or else the first cells
    /// where it fits. False when there is no room at all.
    bool ReturnToPrevious();
    void ReturnToDropSlot(GridGPDropSlot* dropSlot);

    /// Counts a hit of the bullet flow; the actions may raise `bulletCount`.
    void Hit(CombatUnit_CharacterWeapon& weapon, int& bulletCount, int multiplier);
    void EvaluateBulletCount(const CombatUnit_CharacterWeapon& weapon, float& bullets, float multiplier) const;
    float EvaluateDamageLifePercent(const CombatUnit_CharacterWeapon& weapon) const;

    /// Of two stuns, the one that ends later counts.
    void Stun(float seconds);
    bool CanApplyMalus(int malus) const;
    void ApplyMalus(int malus);
    void SelfDestroy();

    void EnableGlow(bool enable);
    void RefreshConnectors(std::span<const Handle<GridGPSlot>> suggested);
    void PlayDropEffect();
    void PlayMergeEffect();
    void PlayVanishEffect();

private:
    float GetScaleFactor() const override { return m_ScaleFactor; }
    void SetScaleFactor(float factor);
    Vec3 DropSlotPos() const;
    void EnableCollider(bool enable);
    void RefreshDisplay();
    void SetStunned(bool isStunned);
    Routine StayStunned(float seconds);

    DisplayType m_DisplayType = DisplayType::NOTHING;
    int m_CountToPlayActions = 1;
    Handle<PieceFace> m_Face;

    const GridGPObjectData* m_Data = nullptr;
    std::vector<int> m_InBlocks;
    std::vector<Handle<GridGPBlock>> m_OutBlocks;
    std::vector<Handle<GridGPObjectAction>> m_Actions;
    Handle<GridGPDropSlot> m_AttachedDropSlot;
    Handle<GridGPDropSlot> m_PreviousDropSlot;
    int m_RotationIndex = 0;
    int m_Count = 0;
    float m_ScaleFactor = 1;
    float m_StunEnd = 0;
    RoutineHandle m_Stun;
    RoutineHandle m_Flight;
};

}  // namespace brindlemar
