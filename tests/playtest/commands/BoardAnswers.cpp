/*
 * Answers `pieces` with the key, rounded point, grid state and merge level of each object the
 * GridManager lists, and with an empty array while there is no manager.
 */
#include "engine/math/Numbers.h"
#include "foundation/data/grid/GridGPObjectData.h"
#include "playtest/BoardSight.h"
#include "playtest/Command.h"
#include "run/board/GridManager.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

const LookAnswer kPieces("pieces", [] {
    Json pieces = Json::array();
    if (!GridManager::Instance()) return pieces;
    // Nothing is filtered out here, so a piece off the grid is told apart only by `onGrid`.
    for (const GridGPObject* piece : GridManager::Instance()->GetGridObjects()) {
        const Vec2 point = Sight::PointOf(*piece);
        pieces.push_back({{"key", piece->GetData()->m_Key},
                          {"x", RoundToInt(point.x)},
                          {"y", RoundToInt(point.y)},
                          {"onGrid", piece->IsAttachedToGrid()},
                          {"mergeLevel", piece->GetMergeLevel()}});
    }
    return pieces;
});

}  // namespace

}  // namespace brindlemar
