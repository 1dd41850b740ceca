/*
 * Decides whether a daily offer can be drawn, picks its hero or skill, tells when it is used up
 * and hands out the reward. The reward type steers every one of these steps. Offers about a
 * specific hero or a skill need Pick before GiveReward, since the reward goes to the stored pick
 * and not to a fresh random one. The picks live in the save store, so these methods can stay const
 * and share nothing else.
 */
#include "foundation/data/offers/DailyOfferData.h"

#include "engine/content/Fields.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/localization/Localization.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/heroes/CharacterManager.h"
#include "meta/permacards/PermaCardManager.h"
#include "meta/rewards/Gifts.h"
#include "ui/shop/DailyOfferContent_UI.h"

namespace brindlemar {
namespace {

using enum DailyOfferRewardType;
using Category = CharacterManager::CategoryType;

// These names tell the stored hero from the stored skill under one offer key. Changing either
// would leave picks that are already saved unreadable.
constexpr std::string_view kHeroText = "0";
constexpr std::string_view kSkillText = "1";

CharacterManager& Heroes() {
    return *CharacterManager::Instance();
}

// Any type other than a talent maps to the ultimate category, so call this only for the two skill
// types.
Category CategoryOf(DailyOfferRewardType type) {
    return type == CharacterTalent ? Category::Talent : Category::UltimateCard;
}

}  // namespace

void DailyOfferData::Describe(Fields& fields) {
    fields.Required("key", m_Key);
    fields.Required("descLocKey", m_DescLocKey);
    fields.Required("icon", m_Icon);
    fields("iconScaleFactor", m_IconScaleFactor);
    fields("isFree", m_IsFree);
    fields("hcPrice", m_HCPrice);
    fields.Required("rewardType", m_RewardType);
    fields("rewardAmount", m_RewardAmount);
    fields("contentUIPrefab", m_ContentUIPrefab);
    fields("backColor", m_BackColor);
}

bool DailyOfferData::IsElligible() const {
    switch (m_RewardType) {
        case HC: return true;
        case HeroUnlockCard: return !Heroes().AreCharacterAllUnlocked();
        // Tokens stay useful as long as either a hero can be upgraded or a skill can be bought.
        case HeroToken: return Heroes().HasUpgradableCharacter() || Heroes().HasBuyableSkill();
        case RandomHeroCard:
        case SpecificHeroCard: return Heroes().HasUpgradableCharacter();
        case PermaCard:
            return PermaCardManager::Instance()->IsUnlocked() && !PermaCardManager::Instance()->AreAllMaxedOut();
        case CharacterTalent:
        case CharacterUltimate: return Heroes().HasBuyableSkill(CategoryOf(m_RewardType));
    }
    // Reached only by a value outside the enumerators, which is then never offered.
    return false;
}

// Writes only when a candidate exists. Otherwise the store is left as it was, and an earlier pick
// remains until Clear removes it.
void DailyOfferData::Pick() const {
    SaveManager& save = *SaveManager::Instance();
    if (m_RewardType == SpecificHeroCard) {
        if (const auto hero = Heroes().GetRandomUpgradableCharacter())
            save.SetDailyOfferString(m_Key, kHeroText, *hero);
    } else if (TeachesSkill()) {
        if (const auto keys = Heroes().GetRandomBuyableSkill(CategoryOf(m_RewardType))) {
            // Hero and skill come from one draw and are stored together, because the skill key is
            // later looked up within that hero.
            save.SetDailyOfferString(m_Key, kHeroText, keys->heroKey);
            save.SetDailyOfferString(m_Key, kSkillText, keys->skillKey);
        }
    }
}

void DailyOfferData::Clear() const {
    // Both names are cleared whatever the reward type, so no type check is needed here.
    for (const std::string_view text : {kHeroText, kSkillText})
        SaveManager::Instance()->ClearDailyOfferString(m_Key, text);
}

// Looks at the stored pick where there is one, unlike IsElligible, which asks about all heroes. If
// the picked hero can no longer be upgraded but another can, a specific hero offer is still
// eligible yet has nothing left to give.
bool DailyOfferData::EvaluateValidation() const {
    if (m_RewardType == PermaCard) return PermaCardManager::Instance()->AreAllMaxedOut();
    const auto hero = PickedHero();
    if (m_RewardType == SpecificHeroCard) return !hero || !Heroes().IsCharacterUpgradable(*hero);
    // The remaining types have no pick, so they are used up exactly when they are not eligible;
    // hard currency therefore never is.
    if (!TeachesSkill()) return !IsElligible();
    const auto skill = PickedSkill();
    // A missing hero or skill counts as used up, as there is nothing to unlock.
    return !hero || !skill || Heroes().IsSkillUnlocked(*hero, CategoryOf(m_RewardType), *skill);
}

void DailyOfferData::GiveReward(Vec2 from) const {
    // Shared by the three currency rewards, which differ only in the currency; amount, flight
    // origin and tracking placement are the same.
    const auto earn = [&](GameCurrencyType type) {
        CurrencyManager::Instance()->EarnCurrency(type, m_RewardAmount, RewardFlight::FromScreen(from),
                                                  TrackingCurrencyPlacement::Daily_Offer);
    };
    switch (m_RewardType) {
        case HC: return earn(GameCurrencyType::Hard);
        case HeroUnlockCard: return earn(GameCurrencyType::HeroUnlockCard);
        case HeroToken: return earn(GameCurrencyType::HeroToken);
        case RandomHeroCard: return GiveCardsToRandomHero(m_RewardAmount);
        case SpecificHeroCard:
            // Without a stored pick no cards are given.
            if (const auto hero = PickedHero()) Heroes().GiveHeroCards(m_RewardAmount, *hero);
            return;
        case PermaCard: return PermaCardManager::Instance()->OfferCards(m_RewardAmount);
        case CharacterTalent:
        case CharacterUltimate:
            // Both picks must be present. The category is passed to the store by its enumerator's
            // name, so renaming an enumerator changes what is written.
            if (const auto hero = PickedHero(), skill = PickedSkill(); hero && skill) {
                SaveManager::Instance()->UnlockCharacterSkill(*hero, EnumName(CategoryOf(m_RewardType)), *skill);
            }
    }
}

Sprite DailyOfferData::GetContentSubIcon() const {
    // Skill offers store a hero too, but get no portrait here. An unknown hero key ends in an
    // empty sprite, like a missing pick.
    const auto key = m_RewardType == SpecificHeroCard ? PickedHero() : std::nullopt;
    const CharacterData* hero = key ? Heroes().GetCharacter(*key) : nullptr;
    return hero ? hero->m_Icon : Sprite{};
}

std::string DailyOfferData::GetLocalizedDescription() const {
    return GetTranslation(m_DescLocKey);
}

bool DailyOfferData::TeachesSkill() const {
    return m_RewardType == CharacterTalent || m_RewardType == CharacterUltimate;
}

std::optional<std::string> DailyOfferData::PickedHero() const {
    return SaveManager::Instance()->GetDailyOfferString(m_Key, kHeroText);
}

std::optional<std::string> DailyOfferData::PickedSkill() const {
    return SaveManager::Instance()->GetDailyOfferString(m_Key, kSkillText);
}

}  // namespace brindlemar
