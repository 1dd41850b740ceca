/*
 * Adds the types for progress between runs to the shared registry: upgrades, evolution, permanent
 * cards, timed bonuses, the shop and the heroes. Includes and lines match one to one. The daily
 * quests and the wheel also have headers under meta, but AddDailyTypes adds them.
 */
#include "app/Types.h"
#include "meta/bonuses/Benedictions.h"
#include "meta/bonuses/SpeedBonus.h"
#include "meta/bonuses/TimedBonusManager.h"
#include "meta/evolution/Evolution.h"
#include "meta/evolution/EvolutionTimeline.h"
#include "meta/heroes/CharacterManager.h"
#include "meta/heroes/HeroRoster.h"
#include "meta/heroes/HeroTab.h"
#include "meta/heroes/SkillTree.h"
#include "meta/permacards/PermaCardChests.h"
#include "meta/permacards/PermaCardCollection.h"
#include "meta/permacards/PermaCardManager.h"
#include "meta/permacards/PermaCardSlots.h"
#include "meta/preview/PreviewCamera.h"
#include "meta/preview/PreviewSetup.h"
#include "meta/rewards/AdManager.h"
#include "meta/shop/DailyOffers.h"
#include "meta/shop/GemLadder.h"
#include "meta/shop/ShopManager.h"
#include "meta/upgrades/UpgradeManager.h"

namespace brindlemar {

void AddMetaTypes(TypeRegistry& types) {
    types.Add<UpgradeManager>();
    types.Add<Evolution>();
    types.Add<EvolutionTimeline>();
    types.Add<PermaCardManager>();
    types.Add<PermaCardCollection>();
    types.Add<PermaCardSlots>();
    types.Add<PermaCardChests>();
    types.Add<AdManager>();
    // TimedBonusManager is added here, while TimedBonusData and its incremental variant come from
    // AddDataTypes.
    types.Add<TimedBonusManager>();
    types.Add<SpeedBonus>();
    types.Add<Benedictions>();
    types.Add<ShopManager>();
    // Not to be confused with DailyOfferData, the singular, which AddDataTypes adds.
    types.Add<DailyOffers>();
    types.Add<GemLadder>();
    types.Add<PreviewCamera>();
    types.Add<PreviewSetup>();
    types.Add<CharacterManager>();
    types.Add<HeroRoster>();
    types.Add<HeroTab>();
    types.Add<SkillTree>();
}

}  // namespace brindlemar
