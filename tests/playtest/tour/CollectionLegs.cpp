/*
 * Walks the screens where weapons, heroes and permanent cards are collected, stopping at the
 * states to be seen. A leg starts the game from a made-up save, taps handlers by name, and starts
 * again with another save for the next state. Popups are closed before the walk goes on, because
 * the taps that follow are meant for the screen beneath; only the last popup or reveal before a
 * new start may stay open.
 */
#include "engine/content/Content.h"
#include "foundation/data/permacards/PermaCardData.h"
#include "foundation/data/worlds/WorldData.h"
#include "playtest/tour/Legs.h"
#include "playtest/tour/Tourist.h"
#include "ui/weapons/WeaponShardableUnlockView.h"

namespace brindlemar::Legs {
namespace {

constexpr std::string_view kUpgradeTab = "PreparationView.OnUpgradeButton";
constexpr std::string_view kPay = "UpgradeButton.OnButton";
constexpr std::string_view kWeapon = "WeaponShardableUI.OnButtonTap";
constexpr std::string_view kCardsTab = "PreparationView.OnPermaCardButton";
constexpr std::string_view kCard = "PermaCardUI.OnButtonTap";
constexpr float kRevealSeconds = 3;
constexpr int kFortune = 987'654;

void Reveal(Tourist& tourist, std::string_view handler, std::string_view close) {
    tourist.Tap(handler);
    tourist.Game().Wait(kRevealSeconds);
    tourist.Stop("reveal");
    tourist.Tap(close);
}

void Summon(Tourist& tourist, std::string_view handler) {
    Reveal(tourist, handler, "WeaponShardableUnlockView.OnCloseButton");
}

/// Opens the popup of each entry on show.
void VisitEach(Tourist& tourist, std::string_view name, std::string_view entry, std::string_view close) {
    // The count is taken once, before a popup covers the entries, so closing has to bring back the
    // same entries in the same order.
    for (int index = 0, count = tourist.Offered(entry); index < count; ++index) {
        tourist.Visit(name, entry, index);
        tourist.Tap(close);
    }
}

/// Luck would take too long, so they are handed to the reveal, as many at a time as the largest summon gives.
void RevealEveryWeapon(Tourist& tourist) {
    constexpr std::size_t kLargestSummon = 4;
    WeaponShardableUnlockView& view = *WeaponShardableUnlockView::Instance();
    std::vector<const WeaponShardableData*> weapons;
    for (const WorldData* age : Content::Current().LoadFolder<WorldData>("Worlds")) {
        std::ranges::copy(age->m_WeaponShardables, std::back_inserter(weapons));
    }
    view.Show();
    for (std::size_t first = 0; first < weapons.size(); first += kLargestSummon) {
        RevealedWeapons hand;
        // The index wraps around to fill the last hand: of 10 weapons, the third hand takes 8, 9,
        // 0 and 1. Without weapons the outer loop does not run, so there is no remainder by zero.
        for (std::size_t index = first; index < first + kLargestSummon; ++index) {
            hand.push_back({weapons[index % weapons.size()], true});
        }
        // Takes the previous hand away; Show above ran only once, for all the hands.
        view.Clear();
        view.Play(hand);
        tourist.Game().Wait(kRevealSeconds);
        tourist.Stop("names");
    }
}

void VisitSkills(Tourist& tourist) {
    constexpr std::string_view kCategory = "CharacterCategoryUI.OnButtonTap";
    constexpr std::string_view kSkill = "CharacterSkillUI.OnButtonTap";
    tourist.Tap("PanelUI_Character.OnSkillButton");
    // Both counts are asked for again on each pass, as the skills on show depend on the category
    // tapped just before.
    for (int category = 0; category < tourist.Offered(kCategory); ++category) {
        tourist.Tap(kCategory, category);
        for (int skill = 0; skill < tourist.Offered(kSkill); ++skill) tourist.Visit("skill", kSkill, skill);
    }
    tourist.Tap("CharacterSkillPopup.OnCloseButton");
}

}  // namespace

void Weapons(Tourist& tourist) {
    tourist.Start({{"Level", 2}, {"SoftCurrency", 1500}});
    tourist.Visit("fixed", kUpgradeTab);
    // Index 1 is the second pay button, counted from 0.
    tourist.Visit("fixed-unlocked", kPay, 1);
    tourist.Start({{"Weapon_stone-t1-axe_Level", 15}, {"Character_stone_Life", 20}});
    tourist.Visit("fixed-at-most", kUpgradeTab);
    // World 0 was seen above. Timeline 3 is the fourth, by which all six ages are there, so worlds
    // 1 to 5 exist in it.
    for (int world = 1; world < kAgeCount; ++world) {
        tourist.Start({{"Timeline", 3}, {"World", world}});
        tourist.Visit("fixed-later", kUpgradeTab);
    }

    tourist.Start({{"Level", 2}, {"SoftCurrency", 9000}}, {"WeaponVariant"});
    tourist.Visit("variant", kUpgradeTab);
    Summon(tourist, kPay);
    tourist.Visit("variant-popup", kWeapon);
    tourist.Tap("WeaponShardablePopup.OnCloseButton");
    tourist.StopAlongList("variant-list");

    tourist.Start({{"World", 1},
                   {"MaxWorldReached", 1},
                   {"Level", 8},
                   {"SoftCurrency", kFortune},
                   {"HardCurrency", 900},
                   {"WeaponShardable_stone-t1-axe_Unlock", 1}},
                  {"WeaponShardable"});
    tourist.Visit("shardable", kUpgradeTab);
    Summon(tourist, "PanelUI_Upgrade.OnWeaponShardableNormalInvokeButton");
    Summon(tourist, "PanelUI_Upgrade.OnWeaponShardablePremiumInvokeButton");
    VisitEach(tourist, "shardable-popup", kWeapon, "WeaponShardablePopup.OnCloseButton");
    tourist.StopAlongList("shardable-list");
    // Stays last, as it leaves the view open over the menu.
    RevealEveryWeapon(tourist);
}

void Heroes(Tourist& tourist) {
    constexpr std::string_view kTab = "PreparationView.OnCharacterButton";
    constexpr std::string_view kHero = "CharacterUI.OnHighlightButton";
    tourist.Start({{"HardCurrency", 120}, {"HeroUnlockCard", 30}});
    tourist.Visit("first", kTab);
    tourist.Visit("skills-locked", "PanelUI_Character.OnSkillButton");
    tourist.Tap("CharacterSkillPopup.OnCloseButton");
    tourist.Visit("locked", kHero, 1);

    const std::string heroes[] = {"bram", "isolde", "tuck", "vesper"};
    Tourist::Save save{{"HeroToken", 1200}};
    // The levels differ from hero to hero: bram 6, isolde 7, tuck 8, vesper 9.
    for (int level = 6; const std::string& hero : heroes) {
        save.insert({{"Character_" + hero + "_Unlock", 1}, {hero + "_Level", level++}, {hero + "_ShardCount", 12}});
    }
    tourist.Start(save);
    tourist.Tap(kTab);
    // The index picks both the name of the stop and the button, so the array has to follow the
    // order of the heroes on screen.
    for (int index = 0; index < std::ssize(heroes); ++index) {
        tourist.Visit(heroes[index], kHero, index);
        tourist.Tap("PanelUI_Character.OnDeckButton");
        tourist.StopAlongList("deck");
        tourist.Tap("CharacterDeckPopup.OnCloseButton");
        VisitSkills(tourist);
    }
}

void PermanentCards(Tourist& tourist) {
    tourist.Start({{"World", 1}, {"HardCurrency", 2000}});
    tourist.Visit("none", kCardsTab);
    Reveal(tourist, "PanelUI_PermaCard.OnSmallChestButton", "PermaCardUnlockView.OnClaimButton");
    Reveal(tourist, "PanelUI_PermaCard.OnBigChestButton", "PermaCardUnlockView.OnClaimButton");

    Tourist::Save save{
        {"World", 1}, {"HardCurrency", 2000}, {"PermaCardSlot_0", "perk-damage"}, {"perk-armor_Level", 99}};
    // Every card is unlocked with three shards, whatever the content folder holds, so a new card
    // joins the tour by itself.
    for (const PermaCardData* card : Content::Current().LoadFolder<PermaCardData>("PermaCards")) {
        save.insert({{"PermaCard_" + card->m_Key + "_Unlock", 1}, {card->m_Key + "_ShardCount", 3}});
    }
    tourist.Start(save);
    tourist.Visit("all", kCardsTab);
    VisitEach(tourist, "card", kCard, "PermaCardPopup.OnCloseButton");
    tourist.StopAlongList("list");
    // VisitEach opens only what is on show, so it runs again after the walk along the list, when
    // other cards may be in view.
    VisitEach(tourist, "card", kCard, "PermaCardPopup.OnCloseButton");
    tourist.Tap(kCard, 1);
    tourist.Visit("swap", "PermaCardPopup.OnEquipButton");
}

}  // namespace brindlemar::Legs
