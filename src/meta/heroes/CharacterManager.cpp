/*
 * Connects the hero tab, the skill tree and the wallet to the roster of heroes. Button handlers
 * act on the hero highlighted in the tab, which may be a locked one and so differ from the one
 * selected for the run. Purchases check the price, change the hero and the wallet, and then redraw
 * the tab. Changes in the wallet come back through a listener, which also turns unlock cards into
 * heroes without a button press. The remaining methods answer other systems' questions about
 * heroes and skills or give them rewards.
 */
#include "meta/heroes/CharacterManager.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/data/heroes/CharacterSkillData.h"
#include "foundation/localization/Localization.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/heroes/HeroPrices.h"
#include "meta/heroes/HeroRoster.h"
#include "meta/heroes/HeroTab.h"
#include "meta/heroes/SkillLaunch.h"
#include "meta/heroes/SkillSet.h"
#include "meta/heroes/SkillTree.h"
#include "platform/Log.h"

namespace brindlemar {
namespace {

using enum GameCurrencyType;
using enum CharacterManager::CategoryType;
using Placement = TrackingCurrencyPlacement;

// The category buttons pass an index into this list, so its order must match theirs. It is also
// the order in which GetSkillData searches.
constexpr std::array kCategories{Talent, StartingCard, UpgradeAllHeroes, UltimateCard};

std::optional<std::string> RandomKey(const HeroRoster::Heroes& heroes) {
    if (heroes.empty()) return std::nullopt;
    return Random::Pick(heroes)->m_Key;
}

// Pairs each missing skill with its hero. A random pick is thus even over the skills, not the
// heroes: a hero who lacks three is three times as likely as one who lacks one.
std::vector<CharacterManager::HeroSkillKeys> MissingSkills(const HeroRoster& roster,
                                                           CharacterManager::CategoryType category) {
    std::vector<CharacterManager::HeroSkillKeys> missing;
    for (const CharacterData* hero : roster.Unlocked()) {
        const SkillSet skills(*hero, category);
        for (const CharacterSkillData* skill : skills.All()) {
            if (!skills.IsOwned(skill->m_Key)) missing.push_back({hero->m_Key, skill->m_Key});
        }
    }
    return missing;
}

bool BuyLevel(const CharacterData& hero) {
    // Must come before the price, which is looked up by level and has no entry to offer beyond the
    // last one.
    if (hero.IsMax()) return false;
    const auto price = HeroLevelPrice::Of(hero);
    if (!price.IsAffordable()) return false;
    // Spending can redraw the upgrade display while the hero is still on the old level.
    // OnUpgradeButton refreshes the tab afterwards, which shows the new one.
    CurrencyManager::Instance()->SpendCurrency(HeroToken, price.tokens, Placement::Hero_Upgrade, hero.m_Key);
    hero.LevelUp();
    return true;
}

}  // namespace

void CharacterManager::Describe(Fields& fields) {
    fields("roster", m_Roster);
    fields("tab", m_Tab);
    fields("skillTree", m_SkillTree);
}

void CharacterManager::OnWake() {
    RemoteClasses::CharacterSkills::Init();
    // The tab is built before listening begins, because the listener redraws it.
    m_Tab->Build();
    Listen(CurrencyManager::Instance()->onCurrencyChanged, this, &CharacterManager::OnCurrencyChanged);
}

// Highlighting an unlocked hero also selects them for the next run, while a locked one is just
// shown. The comparison avoids a forced save when the selected hero is tapped again. An index
// outside the roster throws.
void CharacterManager::OnHighlightCharacter(int index) {
    const CharacterData& hero = *m_Roster->All().at(index);
    if (hero.IsUnlocked() && &hero != &m_Roster->Selected()) m_Roster->Select(hero);
    m_Tab->Highlight(hero);
}

void CharacterManager::OnDeckButton() {
    m_Tab->ShowDeck();
}

void CharacterManager::OnSkillButton() {
    m_SkillTree->Open(m_Tab->Highlighted());
}

void CharacterManager::OnUpgradeButton() {
    const CharacterData& hero = m_Tab->Highlighted();
    // One button serves both cases: it levels an unlocked hero and buys a locked one. The tab is
    // refreshed even when the purchase is refused.
    if (hero.IsUnlocked() ? BuyLevel(hero) : BuyCharacter(hero)) m_Tab->Celebrate();
    RefreshTab();
}

void CharacterManager::OnCharacterCategoryButton(int category) {
    m_SkillTree->ShowCategory(kCategories.at(category));
}

void CharacterManager::OnCharacterSkillButton(int index) {
    m_SkillTree->ShowSkill(index);
}

void CharacterManager::OnCharacterSkillBuyButton() {
    m_SkillTree->BuyShownSkill();
}

// The price is fixed before the unlock, since cards count only for the next hero in line and this
// hero stops being that once unlocked. With a price of 50 and 30 cards held, 30 cards and 20 gems
// are spent. A hero further down the list costs 50 gems and no cards.
bool CharacterManager::BuyCharacter(const CharacterData& hero) {
    const auto price = HeroUnlockPrice::Of(hero, *m_Roster);
    if (!price.IsAffordable()) return false;
    // Before paying, or any cards left over would be redeemed for the same hero again.
    UnlockCharacter(hero.m_Key);
    CurrencyManager& wallet = *CurrencyManager::Instance();
    if (price.cards > 0) wallet.SpendCurrency(HeroUnlockCard, price.cards, Placement::Hero_Unlock, hero.m_Key);
    if (price.gems > 0) wallet.SpendCurrency(Hard, price.gems, Placement::Hero_Unlock, hero.m_Key);
    m_Roster->Select(hero);
    return true;
}

// A change in gems or tokens affects just the upgrade display. Unlock cards can change which
// heroes are unlocked, so they take the longer way.
void CharacterManager::OnCurrencyChanged(GameCurrencyType type) {
    if (type == Hard || type == HeroToken) m_Tab->RefreshUpgradeUI();
    if (type == HeroUnlockCard) RedeemUnlockCards();
}

// Works through the heroes in roster order, one for each call, until the cards run short or nobody
// is locked; that last call refreshes the tab. With 120 cards and prices of 50, 60 and 80, two
// heroes are unlocked and 10 cards remain.
void CharacterManager::RedeemUnlockCards() {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    const CharacterData* next = m_Roster->GetNextCharacterUnlock();
    if (!next || !wallet.HasCurrency(HeroUnlockCard, next->m_HCPrice)) return RefreshTab();
    // Has to precede the spending: the nested call would otherwise find this hero still locked and
    // pay for them again.
    UnlockCharacter(next->m_Key);
    // Spending brings us back here, for the hero after.
    wallet.SpendCurrency(HeroUnlockCard, next->m_HCPrice, Placement::Hero_Unlock, next->m_Key);
}

void CharacterManager::RefreshTab() const {
    m_Tab->RefreshCharacterUIs();
    m_Tab->RefreshUpgradeUI();
}

const CharacterData& CharacterManager::GetSelectedCharacter() const {
    return m_Roster->Selected();
}

const CharacterData* CharacterManager::GetCharacter(std::string_view key) const {
    const CharacterData* hero = m_Roster->Find(key);
    if (!hero) Log::Error("Can't find the character with key {}", key);
    return hero;
}

// Charges nothing, so it serves gifts as well as purchases. Listeners are told last, when the hero
// already counts as unlocked.
void CharacterManager::UnlockCharacter(std::string_view key) {
    const CharacterData* hero = GetCharacter(key);
    if (!hero) return;
    hero->Unlock();
    PopupManager::Instance()->RegisterFeatureUnlockPopup(GetTranslation("newUnlock"), hero->GetLocalizedDisplayName(),
                                                         hero->m_Icon);
    onCharacterUnlocked.Raise(hero->m_Key);
}

void CharacterManager::GiveHeroCards(int count, std::string_view key) {
    const CharacterData* hero = GetCharacter(key);
    if (!hero) return;
    // These cards are kept on the hero and not in the wallet, so no currency event follows and the
    // tab must be refreshed here. The sum saturates instead of overflowing.
    hero->SetShardCount(SaturatingAdd(hero->GetShardCount(), count));
    RefreshTab();
    PopupManager::Instance()->RegisterCurrencyEarnPopup(
        GetTranslation("youEarned"), CurrencyManager::Instance()->GetCurrencyIcon(HeroCard), count, hero->m_Icon);
}

int CharacterManager::GetUnlockedCharacterCount() const {
    return Count(m_Roster->Unlocked());
}

bool CharacterManager::AreCharacterAllUnlocked() const {
    return !m_Roster->GetNextCharacterUnlock();
}

bool CharacterManager::HasUpgradableCharacter() const {
    return !m_Roster->Upgradable().empty();
}

bool CharacterManager::IsCharacterUpgradable(std::string_view key) const {
    const CharacterData* hero = GetCharacter(key);
    // The lookup has already logged an unknown key by the time this answers true for it.
    return !hero || (hero->IsUnlocked() && !hero->IsMax());
}

std::optional<std::string> CharacterManager::GetRandomUpgradableCharacter() const {
    return RandomKey(m_Roster->Upgradable());
}

// Picks among all locked heroes, whatever they cost and wherever they stand in the unlock order.
// None when all are unlocked.
std::optional<std::string> CharacterManager::GetRandomBuyableCharacter() const {
    return RandomKey(m_Roster->Locked());
}

void CharacterManager::ApplySkills(CombatUnit_Character& hero, bool isResume) const {
    ApplySelectedSkills(hero, *m_Roster, isResume);
}

bool CharacterManager::HasBuyableSkill() const {
    return std::ranges::any_of(kCategories, [this](CategoryType category) { return HasBuyableSkill(category); });
}

bool CharacterManager::HasBuyableSkill(CategoryType category) const {
    return !MissingSkills(*m_Roster, category).empty();
}

std::optional<CharacterManager::HeroSkillKeys> CharacterManager::GetRandomBuyableSkill(CategoryType category) const {
    const auto missing = MissingSkills(*m_Roster, category);
    if (missing.empty()) return std::nullopt;
    return Random::Pick(missing);
}

// Reads the save directly, without checking that the hero or the skill exists.
bool CharacterManager::IsSkillUnlocked(std::string_view heroKey, CategoryType category,
                                       std::string_view skillKey) const {
    return SaveManager::Instance()->IsCharacterSkillUnlocked(heroKey, EnumName(category), skillKey);
}

const CharacterSkillData* CharacterManager::GetSkillData(std::string_view heroKey, std::string_view skillKey) const {
    const CharacterData* hero = GetCharacter(heroKey);
    if (!hero) return nullptr;
    // The caller doesn't know the category, so each is tried in turn. If a key occurred in two of
    // them, the earlier category would win.
    for (const CategoryType category : kCategories) {
        if (const CharacterSkillData* skill = SkillSet(*hero, category).Find(skillKey)) return skill;
    }
    Log::Error("Can't find the character skill with key {}", skillKey);
    return nullptr;
}

}  // namespace brindlemar
