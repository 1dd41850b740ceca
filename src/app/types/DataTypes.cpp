/*
 * Adds the data classes for cards, heroes, worlds, offers, weapons and grid pieces to the shared
 * registry. The components with similar names are added elsewhere, such as GridGPObject by
 * AddBoardTypes and Enviro by AddRunTypes. Several classes here have no header of their own name,
 * so a search should go by class name.
 */
#include "app/Types.h"
#include "foundation/data/bonuses/TimedBonusData.h"
#include "foundation/data/bonuses/TimedBonusData_Incremental.h"
#include "foundation/data/cards/CardData_AddGridObject.h"
#include "foundation/data/cards/CardData_ModifyStats.h"
#include "foundation/data/cards/CardData_PlaySpell.h"
#include "foundation/data/cards/DeckData.h"
#include "foundation/data/grid/GridGPBlockerData.h"
#include "foundation/data/grid/GridGPBombData.h"
#include "foundation/data/grid/GridGPObjectData.h"
#include "foundation/data/grid/GridGPSetData.h"
#include "foundation/data/grid/GridSlotSetupData.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/data/heroes/CharacterSkillData.h"
#include "foundation/data/heroes/CharacterUpgradeData.h"
#include "foundation/data/offers/DailyEvolutiveHCData.h"
#include "foundation/data/offers/DailyOfferData.h"
#include "foundation/data/permacards/PermaCardData_ModifyStat.h"
#include "foundation/data/permacards/PermaCardData_OverrideGlobalStat.h"
#include "foundation/data/weapons/WeaponData.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/data/worlds/EnemyData.h"
#include "foundation/data/worlds/EnviroData.h"
#include "foundation/data/worlds/LevelData.h"
#include "foundation/data/worlds/TestingData.h"
#include "foundation/data/worlds/WaveData.h"
#include "foundation/data/worlds/WorldBalancingData.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/stats/CharacterModifier_ModifyStats.h"

namespace brindlemar {

void AddDataTypes(TypeRegistry& types) {
    types.Add<CardData_AddGridObject>();
    // The two PermaCardData_ classes are distinct from the CardData_ ones around them, and have
    // their headers in a folder of their own, permacards.
    types.Add<PermaCardData_ModifyStat>();
    types.Add<PermaCardData_OverrideGlobalStat>();
    types.Add<CardData_ModifyStats>();
    types.Add<CardData_PlaySpell>();
    types.Add<DeckData>();
    types.Add<CharacterData>();
    // The one class here whose header is in foundation/stats rather than foundation/data.
    types.Add<CharacterModifier_ModifyStats>();
    // CharacterTalentData has no header of its own name, and neither do CharacterUpgradeAllData,
    // CharacterStartingCardData and CharacterUltimateCardData below.
    types.Add<CharacterTalentData>();
    types.Add<CharacterUpgradeData>();
    types.Add<CharacterUpgradeAllData>();
    types.Add<CharacterStartingCardData>();
    types.Add<CharacterUltimateCardData>();
    types.Add<WorldData>();
    types.Add<LevelData>();
    // The class is WaveListData although the include is WaveData.h; no class called WaveData is
    // added here.
    types.Add<WaveListData>();
    types.Add<EnemyData>();
    types.Add<EnviroData>();
    types.Add<WorldBalancingData>();
    types.Add<TestingData>();
    types.Add<TimedBonusData>();
    // Added beside TimedBonusData, not instead of it: the two are separate entries, and each has
    // its own header.
    types.Add<TimedBonusData_Incremental>();
    types.Add<DailyOfferData>();
    types.Add<DailyEvolutiveHCData>();
    types.Add<WeaponData>();
    types.Add<WeaponShardableData>();
    // Data for what stands on the grid. AddBoardTypes adds GridGPObject, GridGPBlocker and
    // GridGPBomb, the classes that share these names without the ending.
    types.Add<GridGPObjectData>();
    types.Add<GridGPBlockerData>();
    types.Add<GridGPBombData>();
    types.Add<GridGPSetData>();
    types.Add<GridSlotSetupData>();
}

}  // namespace brindlemar
