/*
 * Adds the types of the merge board to the shared registry: the grid with its slots and blockers,
 * the pieces and their actions, and the paths with what travels along them. The matching data
 * assets are not here but in AddDataTypes, so a new kind of piece may need a line in both lists.
 */
#include "app/Types.h"
#include "run/blockers/BlockTiles.h"
#include "run/blockers/GridGPBlocker.h"
#include "run/blockers/GridGPBlockerShard.h"
#include "run/blockers/GridGPBomb.h"
#include "run/blockers/GridGPPassiveBlocker.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGP.h"
#include "run/board/GridGPDropSlot.h"
#include "run/board/GridGPSlot.h"
#include "run/board/GridGPWeaponSlot.h"
#include "run/board/GridManager.h"
#include "run/board/SellingZone.h"
#include "run/board/ShapeRenderer.h"
#include "run/flow/GridGPLink.h"
#include "run/flow/PathBullet.h"
#include "run/flow/PathSender.h"
#include "run/path/Link.h"
#include "run/path/Node.h"
#include "run/path/NodeAgent.h"
#include "run/pieces/GridGPBlockConnector.h"
#include "run/pieces/GridGPObject.h"
#include "run/pieces/PieceFace.h"
#include "run/pieces/actions/GridGPObjectAction_CoinBlock.h"
#include "run/pieces/actions/GridGPObjectAction_CreateBullets.h"
#include "run/pieces/actions/GridGPObjectAction_Damage.h"
#include "run/pieces/actions/GridGPObjectAction_EarnCurrency.h"
#include "run/pieces/actions/GridGPObjectAction_Freeze.h"
#include "run/pieces/actions/GridGPObjectAction_MultiplyBullets.h"
#include "run/pieces/actions/GridGPObjectAction_RegenLife.h"

namespace brindlemar {

void AddBoardTypes(TypeRegistry& types) {
    types.Add<BlockTiles>();
    // GridGPBlocker and GridGPBomb are separate classes from GridGPBlockerData and GridGPBombData,
    // which AddDataTypes adds. Having one of a pair in the registry does not bring in the other.
    types.Add<GridGPBlocker>();
    types.Add<GridGPBlockerShard>();
    types.Add<GridGPBomb>();
    types.Add<GridGPPassiveBlocker>();
    types.Add<BottomGP>();
    types.Add<GridGP>();
    types.Add<GridGPDropSlot>();
    types.Add<GridGPSlot>();
    types.Add<GridGPWeaponSlot>();
    types.Add<GridManager>();
    types.Add<SellingZone>();
    types.Add<ShapeRenderer>();
    types.Add<GridGPLink>();
    types.Add<PathBullet>();
    types.Add<PathSender>();
    // Three kinds of link, none with a header of its own name. Plain Link is not added here, and a
    // further kind needs its own line.
    types.Add<Link_Bezier>();
    types.Add<Link_Straight>();
    types.Add<Link_Teleport>();
    types.Add<Node>();
    types.Add<NodeAgent>();
    types.Add<GridGPBlockConnector>();
    // The piece itself; its counterpart GridGPObjectData is added by AddDataTypes.
    types.Add<GridGPObject>();
    types.Add<PieceFace>();
    // Seven actions, each with its own header in run/pieces/actions. A new one needs both the
    // include and a line here before this list makes it known to content.
    types.Add<GridGPObjectAction_CoinBlock>();
    types.Add<GridGPObjectAction_CreateBullets>();
    types.Add<GridGPObjectAction_Damage>();
    types.Add<GridGPObjectAction_EarnCurrency>();
    types.Add<GridGPObjectAction_Freeze>();
    types.Add<GridGPObjectAction_MultiplyBullets>();
    types.Add<GridGPObjectAction_RegenLife>();
}

}  // namespace brindlemar
