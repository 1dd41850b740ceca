/*
 * Loads the blocker data, puts a blocker on the board for each entry still locked, and then drives
 * price tags and opening from the silver the player holds. CheckBlockerBuyable decides how a
 * blocker can be opened; RefreshBlockers shows its answer and Press acts on it. Both the direct
 * and the reward route end in UnlockBlocker. The lists of data and blockers run in parallel, with
 * an empty handle where nothing was placed.
 */
#include "run/blockers/BoardBlockers.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "foundation/data/grid/GridGPBlockerData.h"
#include "foundation/data/grid/GridSlotSetupData.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "foundation/wallet/CurrencyStr.h"
#include "meta/rewards/AdManager.h"
#include "run/GameManager.h"
#include "run/blockers/GridGPBlockerShard.h"
#include "run/blockers/GridGPPassiveBlocker.h"
#include "run/board/BottomGP.h"
#include "run/board/GridManager.h"
#include "run/board/MergeRules.h"

namespace brindlemar {
namespace {

int Silver() {
    return CurrencyManager::Instance()->GetCurrency(GameCurrencyType::InLevel);
}

bool IsOpenedByOnboarding(const GridGPBlockerData& data) {
    const GameManager& game = *GameManager::Instance();
    return RemoteClasses::Onboarding::GetConfig().variantIndex == 1 && data.m_Key == "Blocker_1" &&
           game.GetTimelineIndex() == 0 && game.GetWorldIndex() == 0;
}

}  // namespace

// Without the new grid rules blockers are always used; with them the remote config decides.
bool BoardBlockers::AreUsed() {
    return !UsesNewGridRules() || RemoteClasses::NewGridSystem::GetConfig().useBlockerSetup;
}

void BoardBlockers::Describe(Fields& fields) {
    fields.Required("newGridBlockerFolder", m_NewGridBlockerFolder);
    fields("gridPassiveBlockerPrefab", m_GridPassiveBlockerPrefab);
    fields.Optional("blockerShardFX", m_BlockerShardFX);
    fields("blockerShards", m_BlockerShards);
    fields.Check("blockerShards", !m_BlockerShards.empty(), "needs an entry");
    fields("blockerRVMinPriceOffset", m_BlockerRVMinPriceOffset);
    fields("blockerRVPricePercent", m_BlockerRVPricePercent);
}

void BoardBlockers::PlacePassiveBlockers(const LevelData& level) const {
    // A level without slot data has no passive blockers, and the last test keeps the loop from
    // reading it.
    if (!UsesNewGridRules() || !RemoteClasses::NewGridSystem::GetConfig().useSlotSetup || !level.m_GridSlotData) return;
    for (const Vec2i& cell : level.m_GridSlotData->m_DisabledSlots) {
        BottomGP::Instance()->AddGridPassiveBlocker(cell, m_GridPassiveBlockerPrefab);
    }
}

void BoardBlockers::InitBlockers() {
    const std::string& folder =
        UsesNewGridRules() ? m_NewGridBlockerFolder : GameManager::Instance()->GetWorld().m_BlockerFolder;
    m_GridBlockerDatas = Content::Current().LoadFolder<GridGPBlockerData>("Worlds/Blockers/" + folder);
    for (const GridGPBlockerData* data : m_GridBlockerDatas) {
        // Unlocking comes before the IsUnlocked test below, so that this blocker gets an empty
        // entry instead of being placed.
        if (IsOpenedByOnboarding(*data)) data->Unlock();
        GridGPBlocker* blocker = data->IsUnlocked() ? nullptr : BottomGP::Instance()->AddGridBlocker(*data);
        if (blocker) blocker->SetRVLayout(false, 0);
        // Empty results are stored too, which keeps index i here matched to data i.
        m_GridBlockers.emplace_back(blocker);
    }
}

void BoardBlockers::RefreshBlockers() {
    for (GridGPBlocker* blocker : m_GridBlockers) {
        if (!blocker) continue;
        const auto [isBuyable, byReward] = CheckBlockerBuyable(*blocker->GetData());
        const int price = blocker->GetData()->GetUnlockPrice();
        // By reward the tag shows what the player holds, since that is all that will be taken.
        // With 80 silver and a price of 100, it reads 80 and the old price label reads 100.
        blocker->RefreshPrice(CurrencyStr::Format(byReward ? Silver() : price), isBuyable || byReward);
        blocker->SetRVLayout(byReward, price);
    }
}

BlockerAccess BoardBlockers::CheckBlockerBuyable(const GridGPBlockerData& data) const {
    if (data.IsUnlocked()) return {};
    const int price = data.GetUnlockPrice();
    // Zero or less means that the price is covered.
    const int missing = SaturatingSubtract(price, Silver());
    if (missing <= 0) return {.isBuyable = true};
    // The larger of a flat amount and a share of the price is forgiven; the percent field is used
    // as a fraction. With an offset of 20 and a percent of 0.25, a price of 100 forgives max(20,
    // 25) = 25, so 75 silver is enough for the reward route and 74 is not.
    const int forgiven = std::max(m_BlockerRVMinPriceOffset, FloorToInt(m_BlockerRVPricePercent * price));
    return {.isOpenableByReward = m_CanUnlockBlockerByRV && missing <= forgiven};
}

BlockerAccess BoardBlockers::CheckBlockerRVs() {
    // Set before the refresh and the checks below, which both depend on it through
    // CheckBlockerBuyable.
    m_CanUnlockBlockerByRV = true;
    RefreshBlockers();
    BlockerAccess any;
    for (const GridGPBlocker* blocker : m_GridBlockers) {
        if (!blocker) continue;
        const BlockerAccess access = CheckBlockerBuyable(*blocker->GetData());
        // The flags are merged over all blockers, so both can end up true, although a single
        // blocker sets at most one.
        any.isBuyable |= access.isBuyable;
        any.isOpenableByReward |= access.isOpenableByReward;
    }
    return any;
}

void BoardBlockers::Press(GridGPBlocker& blocker) {
    const BlockerAccess access = CheckBlockerBuyable(*blocker.GetData());
    if (access.isBuyable) {
        UnlockBlocker(blocker, BlockerEffects::Shatter);
    } else if (access.isOpenableByReward) {
        // Kept in a member until the answer arrives, because the callback captures only this
        // object.
        m_PendingRVBlocker = &blocker;
        AdManager::Instance()->ShowRV("UnlockBlocker", [this](bool granted) { OnBlockerRVResult(granted); });
    }
}

void BoardBlockers::OnBlockerRVResult(bool granted) {
    // Cleared whether or not the reward was granted, so that a later result cannot open the same
    // blocker again.
    GridGPBlocker* blocker = std::exchange(m_PendingRVBlocker, nullptr);
    if (granted && blocker) UnlockBlocker(*blocker, BlockerEffects::Shatter);
}

// Does not check access itself, so the caller decides beforehand that the blocker may open.
void BoardBlockers::UnlockBlocker(GridGPBlocker& blocker, BlockerEffects effects) {
    constexpr auto kPlacement = TrackingCurrencyPlacement::Blocker_Unlock;
    const GridGPBlockerData& data = *blocker.GetData();
    CurrencyManager& wallet = *CurrencyManager::Instance();
    PlaySFX("BuyBlock");
    // The smaller of balance and price serves both routes: with a price of 100, a player with 150
    // silver pays 100 and one with 80 pays 80. Nothing is spent when that amount is zero.
    if (const int paid = std::min(Silver(), data.GetUnlockPrice()); paid > 0) {
        wallet.SpendCurrency(GameCurrencyType::InLevel, paid, kPlacement, data.m_Key);
    }
    if (data.m_HCReward > 0) {
        std::optional<RewardFlight> flight;
        // The position is read here because Buy destroys the object further down.
        if (effects == BlockerEffects::Shatter) flight = RewardFlight::FromWorld(blocker.Object().Position());
        wallet.EarnCurrency(GameCurrencyType::Hard, data.m_HCReward, flight, kPlacement, data.m_Key);
    }
    // Buy detaches the blocker, so it must come before the refresh and the event for both to find
    // its cells open.
    blocker.Buy(effects);
    GridManager::Instance()->RefreshObjects();
    GridManager::Instance()->onBlockerUnlocked.Raise(data.m_Key);
}

GridGPBlocker* BoardBlockers::GetBlocker(int index) const {
    // Null for an index out of range, for an entry that was never placed, and for a blocker whose
    // object is already marked for destruction.
    GridGPBlocker* blocker = HasIndex(m_GridBlockers, index) ? m_GridBlockers[index].Get() : nullptr;
    return blocker && !blocker->Object().IsDoomed() ? blocker : nullptr;
}

int BoardBlockers::GetRemBlockerCount() const {
    // Counts the data and not the handles, so a blocker stops counting as soon as Buy unlocks its
    // data.
    return static_cast<int>(std::ranges::count(m_GridBlockerDatas, false, &GridGPBlockerData::IsUnlocked));
}

Template<GridGPBlockerShard> BoardBlockers::PickBlockerShard() const {
    return Random::Pick(m_BlockerShards);
}

}  // namespace brindlemar
