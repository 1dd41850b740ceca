#pragma once

#include "engine/scene/Component.h"
#include "foundation/wallet/GameCurrencyType.h"

namespace brindlemar {

class CombatUnit_CharacterWeapon;
class GridGPObject;

/// Something a piece does when the bullet flow has hit it often enough.
class GridGPObjectAction : public Component {
public:
    /// One hit of the flow on a piece.
    struct FlowHit {
        CombatUnit_CharacterWeapon& weapon;
        GridGPObject& piece;
        /// The bullets of this branch of the flow so far.
        int& bulletCount;
        int multiplier;

        /// Raises the count and puts the new bullets on the weapon's conveyor.
        void SendBullets(int count) const;
        /// The reward flies from the piece to its counter.
        void Earn(GameCurrencyType type, int amount) const;
    };

    /// What the power estimate of a volley is worked out from.
    struct Estimate {
        const CombatUnit_CharacterWeapon& weapon;
        float countToPlay;
    };

    void Play(const FlowHit& hit) {
        if (!m_IsStun) OnPlay(hit);
    }
    void SetStun(bool isStun) { m_IsStun = isStun; }

    /// The bullets it is expected to add per hit to the `bullets` that reach it.
    virtual float EvaluateBulletCount(const Estimate&, float /*bullets*/, float /*multiplier*/) const { return 0; }
    /// The share of their life that it is expected to take from the enemies per hit.
    virtual float EvaluateDamageLifePercent(const Estimate&) const { return 0; }

    virtual int GetMergeLevel() const { return -1; }
    virtual void SetMergeLevel(int) {}
    virtual bool CanApplyMalus(int) const { return true; }
    virtual void ApplyMalus(int) {}

private:
    virtual void OnPlay(const FlowHit& hit) = 0;

    bool m_IsStun = false;
};

}  // namespace brindlemar
