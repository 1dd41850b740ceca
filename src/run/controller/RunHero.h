#pragma once

#include <functional>
#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Campaign;
class CharacterData;
class CombatUnit;
class CombatUnit_Character;
class ResumeRecord;
class RunAnalytics;

/// Puts the selected hero on the lane, equipped for the run, and keeps track of where it is.
class RunHero : public Component {
public:
    void Describe(Fields& fields) override;

    void Spawn(std::function<void(CombatUnit&)> onDie);
    CombatUnit_Character* Character() const;
    /// Where the hero is, was last seen, or is going to appear.
    float XPosition();

private:
    void Equip(const CharacterData& data);

    Handle<Campaign> m_Campaign;
    Handle<RunAnalytics> m_Analytics;
    Handle<ResumeRecord> m_Resume;
    Vec3 m_CharacterSpawnPos;

    Handle<CombatUnit_Character> m_Character;
    std::optional<float> m_CharacterXPos;
};

}  // namespace brindlemar
