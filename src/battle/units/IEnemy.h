#pragma once

namespace brindlemar {

class EnemyData;

/// What a wave tells a fresh enemy or boss between its `Init` and its `Play`.
class IEnemy {
public:
    virtual const EnemyData* GetEnemyData() const = 0;
    virtual void SetEnemyData(const EnemyData& data) = 0;
    virtual void SetLife(float life) = 0;
    virtual void SetDamage(float damage) = 0;

protected:
    ~IEnemy() = default;
};

}  // namespace brindlemar
