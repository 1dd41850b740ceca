#pragma once

namespace brindlemar {

class CharacterData;
class HeroRoster;

/// What a locked hero costs: each unlock card stands in for one gem.
struct HeroUnlockPrice {
    int cards = 0;
    int gems = 0;

    static HeroUnlockPrice Of(const CharacterData& hero, const HeroRoster& roster);
    bool IsAffordable() const;
};

/// What the next level of a hero costs.
struct HeroLevelPrice {
    int shards = 0;
    int tokens = 0;
    bool hasShards = false;
    bool hasTokens = false;

    /// The hero must be below the last level.
    static HeroLevelPrice Of(const CharacterData& hero);
    bool IsAffordable() const { return hasShards && hasTokens; }
};

}  // namespace brindlemar
