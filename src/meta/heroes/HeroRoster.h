#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brindlemar {

class CharacterData;

/// Every hero, in the order they are listed and unlocked in, and the one who fights in the next run.
class HeroRoster : public Component {
public:
    using Heroes = std::vector<const CharacterData*>;

    const Heroes& All() const;
    Heroes Unlocked() const;
    Heroes Locked() const;
    /// Unlocked and below the last level.
    Heroes Upgradable() const;
    const CharacterData* Find(std::string_view key) const;
    /// The first locked hero, for whom alone unlock cards count; none when all are unlocked.
    const CharacterData* GetNextCharacterUnlock() const;

    /// The first hero when the save names none of them.
    const CharacterData& Selected() const;
    /// Flushes the store.
    void Select(const CharacterData& hero) const;

private:
    Heroes Where(bool (*holds)(const CharacterData*)) const;

    /// Loaded on first use: other managers ask about heroes while they wake.
    mutable Heroes m_Characters;
};

}  // namespace brindlemar
