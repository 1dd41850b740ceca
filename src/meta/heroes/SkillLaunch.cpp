/*
 * Applies the skills chosen in the menu to a hero entering a run. Each choice is a key read from
 * the save through SkillSet, then looked up in the launching hero's own skill lists. The talent
 * and the upgrade-all gifts act on the hero directly, while the starting card and the ultimate go
 * through CardManager.
 */
#include "meta/heroes/SkillLaunch.h"

#include <algorithm>

#include "battle/hero/CombatUnit_Character.h"
#include "foundation/data/cards/CardData.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/data/heroes/CharacterSkillData.h"
#include "foundation/save/SaveManager.h"
#include "meta/heroes/HeroRoster.h"
#include "meta/heroes/SkillSet.h"
#include "run/cards/CardManager.h"

namespace brindlemar {
namespace {

using enum CharacterManager::CategoryType;

/// The entry of `skills` that `chooser` has selected in that category.
template <class Skill>
const Skill* Chosen(const std::vector<const Skill*>& skills, const CharacterData& chooser,
                    CharacterManager::CategoryType category) {
    // The key comes from the chooser but is searched for in the list passed in, and the two may
    // belong to different heroes. A key with no match there gives null, and the caller then
    // applies nothing.
    const auto found = std::ranges::find(skills, SkillSet(chooser, category).SelectedKey(), &Skill::m_Key);
    return found == skills.end() ? nullptr : *found;
}

void PickStartingCard(const CardData* card, bool isResume) {
    if (!card) return;
    // A resumed run holds the recorded cards and no other; replaying the record skips the one picked here.
    const SaveManager& save = *SaveManager::Instance();
    // The count is tested first so that entry 0 is not requested from an empty record.
    if (isResume && (save.GetResumeCardCount() == 0 || save.GetResumeCard(0) != card->m_Key)) return;
    CardManager::Instance()->SelectCard(*card, isResume);
}

}  // namespace

void ApplySelectedSkills(CombatUnit_Character& hero, const HeroRoster& roster, bool isResume) {
    const CharacterData& data = *hero.GetData();
    if (const auto* talent = Chosen(data.m_Talents, data, Talent)) talent->ApplyOnLaunch(hero);
    if (const auto* start = Chosen(data.m_StartingCards, data, StartingCard)) {
        PickStartingCard(data.GetCard(start->m_CardKey), isResume);
    }
    // Each ally's choice is matched against this hero's own m_UpgradeAlls, so the effect applied
    // is this hero's version of the skill. The hero itself takes part when the roster lists it as
    // unlocked.
    for (const CharacterData* ally : roster.Unlocked()) {
        if (const auto* gift = Chosen(data.m_UpgradeAlls, *ally, UpgradeAllHeroes)) gift->ApplyOnLaunch(hero);
    }
    if (const auto* ultimate = Chosen(data.m_UltimateCards, data, UltimateCard)) {
        CardManager::Instance()->UnlockCard(ultimate->m_CardKey);
    }
}

}  // namespace brindlemar
