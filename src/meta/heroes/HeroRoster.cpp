/*
 * Loads the heroes once, sorts them and answers questions about them by scanning that list. The
 * filtered lists are built anew on each call and keep the roster's order. The selection lives in
 * the save as a key and is looked up again each time.
 */
#include "meta/heroes/HeroRoster.h"

#include <algorithm>
#include <iterator>

#include "engine/content/Content.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/save/SaveManager.h"

namespace brindlemar {

// The sort is stable, so heroes with equal order values stay as they were loaded. The list isn't
// changed after that, so references to it stay valid while the roster lives.
const HeroRoster::Heroes& HeroRoster::All() const {
    if (m_Characters.empty()) {
        m_Characters = Content::Current().LoadFolder<CharacterData>("Characters");
        std::ranges::stable_sort(m_Characters, {}, &CharacterData::m_Order);
    }
    return m_Characters;
}

HeroRoster::Heroes HeroRoster::Unlocked() const {
    return Where([](const CharacterData* hero) { return hero->IsUnlocked(); });
}

HeroRoster::Heroes HeroRoster::Locked() const {
    return Where([](const CharacterData* hero) { return !hero->IsUnlocked(); });
}

HeroRoster::Heroes HeroRoster::Upgradable() const {
    return Where([](const CharacterData* hero) { return hero->IsUnlocked() && !hero->IsMax(); });
}

const CharacterData* HeroRoster::Find(std::string_view key) const {
    const auto found = std::ranges::find(All(), key, &CharacterData::m_Key);
    return found == All().end() ? nullptr : *found;
}

// Relies on the sorted list: the first locked hero found is the next in the unlock order, even if
// later ones were bought already.
const CharacterData* HeroRoster::GetNextCharacterUnlock() const {
    const auto found = std::ranges::find(All(), false, &CharacterData::IsUnlocked);
    return found == All().end() ? nullptr : *found;
}

const CharacterData& HeroRoster::Selected() const {
    const CharacterData* saved = Find(SaveManager::Instance()->GetCharacterSelection().value_or(""));
    // Falls back on the first hero without writing to the save. An empty roster throws here.
    return saved ? *saved : *All().at(0);
}

void HeroRoster::Select(const CharacterData& hero) const {
    SaveManager::Instance()->SetCharacterSelection(hero.m_Key);
    SaveManager::Instance()->ForceSave();
}

// Takes a plain function pointer, so a filter can't capture anything and must judge by the hero
// alone.
HeroRoster::Heroes HeroRoster::Where(bool (*holds)(const CharacterData*)) const {
    Heroes heroes;
    std::ranges::copy_if(All(), std::back_inserter(heroes), holds);
    return heroes;
}

}  // namespace brindlemar
