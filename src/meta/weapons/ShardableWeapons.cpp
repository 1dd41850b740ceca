/*
 * Runs the mode where weapons are collected through summons and equipped in slots. Building the
 * tab settles the level gate, makes sure that something is equipped, then creates the slots and a
 * group for each age. A summon is paid for, drawn and put into the collection before its reveal
 * plays; closing the reveal starts either the tutorial or the upgrade animation. Equipping takes
 * two steps: a weapon is selected, then a slot is chosen, and the selection is kept in between.
 */
#include "meta/weapons/ShardableWeapons.h"

#include <algorithm>

#include "engine/math/Numbers.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/localization/Texts.h"
#include "foundation/remote/WeaponRecords.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "foundation/wallet/CurrencyStr.h"
#include "meta/upgrades/UpgradeManager.h"
#include "meta/weapons/WeaponSummon.h"
#include "run/GameManager.h"
#include "run/tutorial/TutoManager.h"
#include "ui/menu/PreparationView.h"
#include "ui/upgrades/PanelUI_Upgrade.h"
#include "ui/weapons/InvokeButton.h"
#include "ui/weapons/WeaponShardableAgeUI.h"
#include "ui/weapons/WeaponShardablePopup.h"
#include "ui/weapons/WeaponShardableSlotUI.h"

namespace brindlemar {
namespace {

using RemoteClasses::WeaponShardable;
using WeaponCollection::kSlotCount;

// Normal and premium summons are both tracked under this placement.
constexpr auto kPlacement = TrackingCurrencyPlacement::Weapon_Upgrade;

PanelUI_Upgrade& Panel() {
    return UpgradeManager::Instance()->GetUpgradePanel();
}

int WorldIndex() {
    return GameManager::Instance()->GetWorldIndex();
}

}  // namespace

void ShardableWeapons::InitWeaponShardable() {
    // This call may itself open the gate, so it has to run before the summon button is refreshed,
    // whose badge depends on the gate.
    if (m_Gate.UnlockIfReached()) {
        PreparationView::Instance()->UnlockUpgradeButton();
    } else {
        // Levels are stored from 0 and shown from 1: index 4 reads as level 5.
        PreparationView::Instance()->LockUpgradeButton(Labelled("l_level", m_Gate.m_LevelIndex + 1));
    }

    const auto& weapons = WeaponCollection::All();
    const auto isEquiped = [](const WeaponShardableData* weapon) { return WeaponCollection::IsEquiped(*weapon); };
    // Keeps a run from starting without a weapon: when none of the collection is equipped, the
    // first goes into slot 0. An empty collection is left alone, as it has no front.
    if (!weapons.empty() && std::ranges::none_of(weapons, isEquiped)) WeaponCollection::Equip(*weapons.front(), 0);

    // A weapon still waiting for its slot belongs to the world that an evolve has just left.
    m_SelectedShardableWeapon = nullptr;
    InitWeaponShardableUI();
    RefreshWeaponShardableNormalInvokeButton();
    RefreshWeaponShardablePremiumInvokeButton();
}

void ShardableWeapons::InitWeaponShardableUI() {
    const GameManager& game = *GameManager::Instance();
    PanelUI_Upgrade& panel = Panel();
    // The slots are made anew each time because their sprite comes from the current world.
    panel.ClearWeaponShardableSlots();
    for (int slot = 0; slot < kSlotCount; ++slot) panel.RegisterWeaponShardableSlot(game.GetWorld().m_WeaponSlotSprite);

    panel.ClearWeaponShardableAges();
    const int worldCount = Count(game.GetWorlds());
    // Groups are registered by world index, since later refreshes look them up by world. Their
    // place on screen is set separately below.
    for (int world = 0; world < worldCount; ++world) {
        WeaponShardableAgeUI& group = panel.RegisterWeaponShardableAge();
        DescribeAge(group, world);
        for (const auto* weapon : game.GetWorld(world).m_WeaponShardables)
            group.RegisterShardableWeapon(*weapon, world);
    }
    // Runs after the groups all exist. In world 1 of 3, world 1 goes to place 0, world 2 to place
    // 1 and world 0 to place 2.
    for (int position = 0; position < worldCount; ++position) {
        panel.SetWeaponShardableAgeSiblingIndex(AgeAtPosition(position), position);
    }
}

void ShardableWeapons::RefreshWeaponShardableUI() const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        WeaponShardableSlotUI& slotUI = Panel().GetWeaponShardableSlotUI(slot);
        // The slots offer to equip just while a weapon waits for one.
        slotUI.EnableEquipButton(m_SelectedShardableWeapon != nullptr);
        slotUI.SetWeaponShardable(WeaponCollection::InSlot(slot), WorldIndex());
    }
    // Groups of other ages are not refreshed here, as summons and equipping act on the current
    // world.
    Panel().RefreshWeaponShardableAge(WorldIndex());
    if (WeaponShardablePopup::Instance()->IsVisible()) WeaponShardablePopup::Instance()->Refresh();
}

void ShardableWeapons::OnTabOpened() {
    Panel().ResetWeaponShardableScrollPos();
    RefreshWeaponShardableUI();
}

void ShardableWeapons::RefreshWeaponShardableNormalInvokeButton() const {
    const int price = WeaponSummon::NormalPrice();
    const bool isMaxOut = UpgradeManager::Instance()->IsWeaponShardableNormalInvokeMaxOut();
    // Being maxed out wins over having the money, so the button closes even for a rich player.
    const bool isAllowed = !isMaxOut && CurrencyManager::Instance()->HasCurrency(GameCurrencyType::Soft, price);
    InvokeOffer offer{.price = CurrencyStr::Format(price), .isAllowed = isAllowed};
    if (isMaxOut) {
        offer.price = GetTranslation("l_max");
    } else {
        offer.price = GameManager::Instance()->PriceText(offer.price, isAllowed);
    }
    // A summon that can be paid for still gives no badge while the upgrade tab is locked. The
    // tab's own badge follows the same value.
    offer.hasNotif = isAllowed && m_Gate.IsUnlocked();
    PreparationView::Instance()->EnableUpgradeNotif(offer.hasNotif);
    Panel().RefreshWeaponShardableNormalInvokeButton(offer);
}

void ShardableWeapons::RefreshWeaponShardablePremiumInvokeButton() {
    const auto& config = WeaponShardable::GetConfig();
    InvokeOffer offer;
    // The level lock comes before the other cases. With a threshold of 4, a last level of 3 is
    // locked and the text says level 5.
    if (GameManager::Instance()->GetLastLevelIndex() < config.premiumLevelThreshold) {
        // The addition saturates, so a threshold at the largest integer does not overflow.
        offer.lockText = Labelled("l_level", SaturatingAdd(config.premiumLevelThreshold, 1));
    } else if (UpgradeManager::Instance()->IsWeaponShardablePremiumInvokeMaxOut()) {
        offer.price = GetTranslation("l_max");
    } else {
        offer.price = CurrencyStr::Format(config.premiumInvokePrice);
        offer.isAllowed = CurrencyManager::Instance()->HasCurrency(GameCurrencyType::Hard, config.premiumInvokePrice);
    }
    Panel().RefreshWeaponShardablePremiumInvokeButton(offer);
}

void ShardableWeapons::InvokeNormal() {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    const int price = WeaponSummon::NormalPrice();
    if (!wallet.HasCurrency(GameCurrencyType::Soft, price)) return;
    // The price was read before this level rises, so the amount spent below is the one that was
    // checked above.
    SaveManager::Instance()->SetWeaponShardablePriceLevel(WorldIndex(), SaturatingAdd(WeaponSummon::PriceLevel(), 1));
    wallet.SpendCurrency(GameCurrencyType::Soft, price, kPlacement);
    InvokeWeaponShardables(WeaponShardableOffer::NORMAL, WeaponShardable::GetConfig().invokeShardCount);
    RefreshWeaponShardableNormalInvokeButton();
}

void ShardableWeapons::InvokePremium() {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    // The premium price is a fixed setting: these summons leave the saved price level alone.
    const int price = WeaponShardable::GetConfig().premiumInvokePrice;
    if (!wallet.HasCurrency(GameCurrencyType::Hard, price)) return;
    wallet.SpendCurrency(GameCurrencyType::Hard, price, kPlacement);
    InvokeWeaponShardables(WeaponShardableOffer::PREMIUM, WeaponShardable::GetConfig().invokeShardCount);
    RefreshWeaponShardablePremiumInvokeButton();
}

void ShardableWeapons::InvokeWeaponShardables(WeaponShardableOffer offer, int count) {
    WeaponSummon summon(offer);
    // The unlock is drawn before the shards, and the refresh between them lets the tab already
    // show a new weapon.
    summon.DrawUnlock();
    // Before the shards, so that the widgets have them still to show when the reveal closes.
    RefreshWeaponShardableUI();
    summon.DrawShards(count);
    // Kept in a member because it is needed when the reveal closes, long after this method has
    // returned.
    m_TutoShardableWeapon = summon.TutorialWeapon();
    Reveal(summon.Results(), [this] { OnWeaponShardableInvokeDone(); });
}

void ShardableWeapons::OnWeaponShardableInvokeDone() const {
    Panel().ResetWeaponShardableScrollPos();
    // The weapon may be null, and the tutorial may decline to start; both cases go on to the
    // animation. If it does start, the widgets are refreshed without one.
    if (m_TutoShardableWeapon && TutoManager::Instance()->TriggerEquipWeaponShardableTuto(*m_TutoShardableWeapon)) {
        return RefreshWeaponShardableUI();
    }
    PlayUpgradeWeaponShardableUI();
}

void ShardableWeapons::PlayUpgradeWeaponShardableUI() {
    for (int slot = 0; slot < kSlotCount; ++slot) Panel().GetWeaponShardableSlotUI(slot).PlayUpgrade();
    Panel().PlayUpgradeWeaponShardableAge(WorldIndex());
}

void ShardableWeapons::Select(const WeaponShardableData& weapon) {
    // The weapon is pointed to, not owned, and stays selected until it gets a slot or the tab is
    // rebuilt.
    m_SelectedShardableWeapon = &weapon;
    WeaponShardablePopup::Instance()->Hide();
    RefreshWeaponShardableUI();
}

void ShardableWeapons::EquipSelected(int slot) {
    // A slot pressed with nothing selected changes nothing.
    if (!m_SelectedShardableWeapon) return;
    WeaponCollection::Equip(*m_SelectedShardableWeapon, slot);
    // Cleared before the refresh, which would otherwise leave the equip buttons of the slots on.
    m_SelectedShardableWeapon = nullptr;
    RefreshWeaponShardableUI();
}

}  // namespace brindlemar
