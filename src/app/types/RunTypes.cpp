/*
 * Adds the types that carry a run to the shared registry: the tutorial, the game's managers and
 * controllers, waves, the level's surroundings and the card choice. Each class has a header of its
 * own name, in a folder that tells its part in the run. The board that a run is played on has its
 * own list in AddBoardTypes, and the fighters have theirs in AddBattleTypes.
 */
#include "app/Types.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"
#include "run/cards/CardChoice.h"
#include "run/cards/CardManager.h"
#include "run/controller/Campaign.h"
#include "run/controller/GamePause.h"
#include "run/controller/GameStats.h"
#include "run/controller/LevelDisplay.h"
#include "run/controller/LevelEnding.h"
#include "run/controller/PieceShop.h"
#include "run/controller/ResumeRecord.h"
#include "run/controller/ReviveOffer.h"
#include "run/controller/RunAnalytics.h"
#include "run/controller/RunHero.h"
#include "run/level/Chest.h"
#include "run/level/Enviro.h"
#include "run/level/MainCamera.h"
#include "run/level/ParallaxEffect.h"
#include "run/prediction/PredictiveManager.h"
#include "run/tutorial/TutoManager.h"
#include "run/tutorial/TutoStep_DragAndDrop.h"
#include "run/tutorial/TutoStep_EquipWeaponShardable.h"
#include "run/tutorial/TutoStep_Evolution.h"
#include "run/tutorial/TutoStep_Intro.h"
#include "run/tutorial/TutoStep_Merge.h"
#include "run/tutorial/TutoStep_MergeTwo.h"
#include "run/tutorial/TutoStep_UnlockBlocker.h"
#include "run/tutorial/TutoStep_Upgrade.h"
#include "run/waves/ChestStop.h"
#include "run/waves/EnemySpawner.h"
#include "run/waves/WaveDirector.h"

namespace brindlemar {

void AddRunTypes(TypeRegistry& types) {
    types.Add<TutoManager>();
    // Eight tutorial steps, each a class of its own. A new step needs its own line, as
    // TutoStep_Merge and TutoStep_MergeTwo show: one does not stand for the other.
    types.Add<TutoStep_DragAndDrop>();
    types.Add<TutoStep_EquipWeaponShardable>();
    types.Add<TutoStep_Evolution>();
    types.Add<TutoStep_Intro>();
    types.Add<TutoStep_Merge>();
    types.Add<TutoStep_MergeTwo>();
    types.Add<TutoStep_UnlockBlocker>();
    types.Add<TutoStep_Upgrade>();
    types.Add<FSMManager>();
    types.Add<GameManager>();
    types.Add<Campaign>();
    types.Add<GameStats>();
    types.Add<LevelDisplay>();
    types.Add<RunHero>();
    types.Add<WaveDirector>();
    types.Add<EnemySpawner>();
    // A different class from Chest further down: this one has its header with the waves, the other
    // with the level.
    types.Add<ChestStop>();
    types.Add<PieceShop>();
    types.Add<GamePause>();
    types.Add<ReviveOffer>();
    types.Add<LevelEnding>();
    types.Add<ResumeRecord>();
    types.Add<RunAnalytics>();
    types.Add<MainCamera>();
    // The component; EnviroData is a separate class that AddDataTypes adds.
    types.Add<Enviro>();
    types.Add<ParallaxEffect>();
    types.Add<Chest>();
    // Both card classes have their headers in run/cards. The CardData_ classes and DeckData are
    // added by AddDataTypes.
    types.Add<CardManager>();
    types.Add<CardChoice>();
    types.Add<PredictiveManager>();
}

}  // namespace brindlemar
